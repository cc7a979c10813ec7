// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>
#include <optional>

#include "ui_UnidadLetra.h"

namespace garbolin::ui {

// The preview window: a small top-most window showing the selected
// character very large in Panel1. It never takes the keyboard: clicking it
// leaves its owner active, and it stays above its owner. On an X11
// desktop it is a dialog-framed window with only a close box, transient
// for its owner and never activated. A Wayland compositor focuses every
// window it maps, whatever the window asks for (X11 windows of XWayland
// alike): natively on Wayland it is a subsurface of its owner's, which
// the compositor never focuses and stacks with its owner, below the
// owner's dialogs; through XWayland a frameless popup.
class TFormLetra : public QWidget, public ::Ui::TFormLetra {
    Q_OBJECT
  public:
    // What the window system makes of the preview: a framed window of its
    // own (X11), a subsurface of its owner with a title strip of its own
    // (Wayland), or a popup the window manager leaves alone (XWayland).
    enum class Kind { Framed, Subsurface, Popup };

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

    // The same for the subsurface, placed in `owner`'s coordinates, the
    // owner standing in for the screen (a Wayland client does not know
    // where its windows are, and a compositor may give a subsurface no
    // input beyond its owner): beside `pointer` (global coordinates) where
    // the window system has told one and that leaves the selected row's
    // cell `cell` in view; else right of the cell, above or below its row.
    // Raises it when on screen.
    void showBesideCell(std::optional<QPoint> pointer, const QRect& cell, QWidget& owner);

    Kind kind() const { return kind_; }

    // The character shown (`text`, plain text, "&&" for the ampersand) and
    // the name screen readers give the preview.
    void showCharacter(const QString& text, const QString& name);

    // The font family the character is drawn in.
    void setCharacterFont(const QString& family);

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QPointer<QWidget> owner_;
    Kind kind_ = Kind::Framed;
};

}  // namespace garbolin::ui

// The preview window of the program, set at start-up.
extern garbolin::ui::TFormLetra* FormLetra;
