#pragma once

#include <QWidget>

#include "ui_UnidadLetra.h"

namespace garbolin::ui {

// The preview window: a small top-most window with a dialog frame and only
// a close box, showing the selected character very large in Panel1.
class TFormLetra : public QWidget, public ::Ui::TFormLetra {
    Q_OBJECT
  public:
    explicit TFormLetra(QWidget* parent = nullptr);
    ~TFormLetra() override;
};

}  // namespace garbolin::ui

// The preview window of the program, set at start-up.
extern garbolin::ui::TFormLetra* FormLetra;
