// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include "core/HelpBubbles.h"
#include "ui_UnidadAyuda.h"

namespace garbolin::ui {

// The help bubble: a borderless teal window with a close mark and a text.
// Created afresh for every bubble, shown modally, destroyed on close. Its
// controls are the form's: Label1 the text, Label2 the close mark "X ".
class TForm2 : public QDialog, public ::Ui::TForm2 {
    Q_OBJECT
  public:
    explicit TForm2(QWidget* owner);
    ~TForm2() override;

  public slots:
    void Label1Click();
    void Label2Click();

  protected:
    // The close mark keeps to the top of the client area and the text fills
    // the rest, whatever size the caller gives the bubble.
    void resizeEvent(QResizeEvent* event) override;

  private:
    void alignControls();
};

// Runs one bubble operation: creates the bubble owned by the main window,
// writes its text in the interface language, places and sizes it from the
// main window's frame and the font list's width, shows it modally and
// destroys it when it closes.
void showHelpBubble(QWidget* mainWindow, const QWidget* fontList, core::Bubble bubble,
                    bool spanishUi);

}  // namespace garbolin::ui
