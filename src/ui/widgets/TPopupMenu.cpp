// SPDX-License-Identifier: GPL-3.0-or-later
#include "TPopupMenu.h"

namespace garbolin::ui {

TPopupMenu::TPopupMenu(QWidget* parent) : QMenu(parent) {
    setToolTipsVisible(false);
}

void TPopupMenu::popupAt(const QPoint& globalPosition) {
    emit Popup();
    if (!actions().isEmpty()) {
        popup(globalPosition);
    }
}

}  // namespace garbolin::ui
