// SPDX-License-Identifier: GPL-3.0-or-later
#include "native/InputMethods.h"

#include <QWidget>

namespace garbolin::ui {

// The Linux desktops' input methods (on X11 and Wayland alike) compose only
// for a control that accepts input methods; on any other they hand a dead
// key on alone, the key-down takes the focus to the grid, and the letter
// that follows no longer composes there. So every control that can take
// the focus accepts them.
void acceptInputMethods(QWidget& window) {
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (control->focusPolicy() != Qt::NoFocus) {
            control->setAttribute(Qt::WA_InputMethodEnabled);
        }
    }
}

}  // namespace garbolin::ui
