// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QWidget>

#include "ui_UnidadLetra.h"

namespace garbolin::ui {

// The preview window: a small top-most window with a dialog frame and only
// a close box, showing the selected character very large in Panel1. It
// never takes the keyboard: clicking it leaves its owner active.
class TFormLetra : public QWidget, public ::Ui::TFormLetra {
    Q_OBJECT
  public:
    explicit TFormLetra(QWidget* parent = nullptr);
    ~TFormLetra() override;

    // Makes the preview belong to the main window: transient for it, and
    // handing the keyboard back to it.
    void belongTo(QWidget& owner);

  protected:
    bool event(QEvent* event) override;

  private:
    QPointer<QWidget> owner_;
};

}  // namespace garbolin::ui

// The preview window of the program, set at start-up.
extern garbolin::ui::TFormLetra* FormLetra;
