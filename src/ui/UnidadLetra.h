#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class TFormLetra;
}

namespace garbolin::ui {

class TPanel;

// The preview window: a small top-most window with a dialog frame and only
// a close box, showing the selected character very large in Panel1.
class TFormLetra : public QWidget {
    Q_OBJECT
  public:
    explicit TFormLetra(QWidget* parent = nullptr);
    ~TFormLetra() override;

    TPanel* Panel1 = nullptr;

  private:
    std::unique_ptr<::Ui::TFormLetra> ui_;
};

}  // namespace garbolin::ui

// The preview window of the program, set at start-up.
extern garbolin::ui::TFormLetra* FormLetra;
