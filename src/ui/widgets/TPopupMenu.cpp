// SPDX-License-Identifier: GPL-3.0-or-later
#include "TPopupMenu.h"

#include "Accessibility.h"

namespace garbolin::ui {

// Opens a menu after raising Popup. The item list is read only after that signal, so a directly
// connected handler can still fill, change or empty the menu.
TPopupMenu::TPopupMenu(QWidget* parent) : QMenu(parent) {
    installAccessibleInterfaces();
    setToolTipsVisible(false);
}

void TPopupMenu::popupAt(const QPoint& globalPosition, OpenedBy openedBy) {
    emit Popup();
    if (actions().isEmpty()) {
        return;
    }
    popup(globalPosition);
    if (openedBy == OpenedBy::Keyboard) {
        for (QAction* action : actions()) {
            // Hidden, disabled and separator entries cannot be the starting item.
            if (action->isVisible() && action->isEnabled() && !action->isSeparator()) {
                setActiveAction(action);
                break;
            }
        }
    }
}

}  // namespace garbolin::ui
