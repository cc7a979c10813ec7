// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "ui_UnidadLetra.h"

namespace garbolin::ui {

// The preview window: a small top-most window showing the selected
// character very large in Panel1. It never takes the keyboard: clicking it
// leaves its owner active, and it stays above its owner. On an X11
// desktop it is a dialog-framed window with only a close box, transient
// for its owner and never activated. A Wayland compositor focuses every
// window it maps, whatever the window asks for (X11 windows of XWayland
// alike), so in a Wayland session it is a frameless popup of its owner's,
// which the compositor neither focuses nor stacks below its owner.
class TFormLetra : public QWidget, public ::Ui::TFormLetra {
    Q_OBJECT
  public:
    explicit TFormLetra(QWidget* parent = nullptr);
    ~TFormLetra() override;

    // Makes the preview belong to `owner`: transient for it, and handing
    // the keyboard back to it.
    void belongTo(QWidget& owner);
    // Makes the preview ready to show at once: its native window, belonging
    // to the owner, and its large font with the glyphs it draws.
    void prepare(QWidget& owner);

    // Shows the preview beside the pointer at `pointer` (global
    // coordinates), against the screen's bottom and right edges when the
    // pointer is near them; `owner`'s frame stands in for the preview's own
    // until the window system tells it. When it is on screen already it is
    // only raised, over windows stacked above it since. The owner keeps
    // the keyboard.
    void showBeside(QPoint pointer, QWidget& owner);

    // The character shown (`text`, plain text, "&&" for the ampersand) and
    // the name screen readers give the preview.
    void showCharacter(const QString& text, const QString& name);

    // The font family the character is drawn in.
    void setCharacterFont(const QString& family);

  protected:
    bool event(QEvent* event) override;

  private:
    QPointer<QWidget> owner_;
    bool popup_ = false;
};

}  // namespace garbolin::ui

// The preview window of the program, set at start-up.
extern garbolin::ui::TFormLetra* FormLetra;
