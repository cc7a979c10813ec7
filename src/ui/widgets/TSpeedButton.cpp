// SPDX-License-Identifier: GPL-3.0-or-later
#include "TSpeedButton.h"

#include <QContextMenuEvent>

#include "FocusRing.h"
#include "ReadableColours.h"
#include "TPopupMenu.h"

namespace garbolin::ui {

TSpeedButton::TSpeedButton(QWidget* parent) : QToolButton(parent) {
    // QToolButton sets itself to take the focus by Tab; this turns that off, and a click leaves
    // the focus where it was.
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    // A flat button shows the window behind it until the pointer is over it.
    keepTextReadable(this, QPalette::ButtonText, [this] {
        return autoRaise() ? backgroundBehind(parentWidget())
                           : palette().color(QPalette::Active, QPalette::Button);
    });
}

void TSpeedButton::paintEvent(QPaintEvent* event) {
    QToolButton::paintEvent(event);
    // After the button's own painting, which would otherwise cover the ring.
    paintFocusRing(*this, palette().color(QPalette::Active, QPalette::ButtonText));
}

void TSpeedButton::contextMenuEvent(QContextMenuEvent* event) {
    // The menu learns how it was opened, as only a keyboard opening starts on the first item.
    if (popupMenu_ != nullptr) {
        popupMenu_->popupAt(event->globalPos(),
                            event->reason() == QContextMenuEvent::Keyboard
                                ? TPopupMenu::OpenedBy::Keyboard
                                : TPopupMenu::OpenedBy::Mouse,
                            this);
    }
    // Accepted even without a menu, so that the request does not pass on to the parent.
    event->accept();
}

}  // namespace garbolin::ui
