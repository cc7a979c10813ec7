#pragma once

#include <QDialog>
#include <memory>

#include "core/HelpBubbles.h"

class QFrame;

namespace Ui {
class TForm2;
}

namespace garbolin::ui {

class TLabel;

// The help bubble: a borderless teal window with a close mark and a text.
// Created afresh for every bubble, shown modally, destroyed on close.
class TForm2 : public QDialog {
    Q_OBJECT
  public:
    explicit TForm2(QWidget* owner);
    ~TForm2() override;

    TLabel* Label1 = nullptr;  // the text
    TLabel* Label2 = nullptr;  // the close mark "X "
    QFrame* Bevel1 = nullptr;

  public slots:
    void Label1Click();
    void Label2Click();

  protected:
    // The close mark keeps to the top of the client area and the text fills
    // the rest, whatever size the caller gives the bubble.
    void resizeEvent(QResizeEvent* event) override;

  private:
    void alignControls();
    std::unique_ptr<::Ui::TForm2> ui_;
};

// Runs one bubble operation: creates the bubble owned by the main window,
// writes its text in the interface language, places and sizes it from the
// main window's frame and the font list's width, shows it modally and
// destroys it when it closes.
void showHelpBubble(QWidget* mainWindow, const QWidget* fontList, core::Bubble bubble,
                    bool spanishUi);

}  // namespace garbolin::ui
