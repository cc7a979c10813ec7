// SPDX-License-Identifier: GPL-3.0-or-later
#include "AboveTopMost.h"

#include <QApplication>
#include <QWidget>

namespace garbolin::ui {

bool topMostWindowShown(const QWidget* except) {
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const QWidget* window : windows) {
        if (window != except && window->isVisible() &&
            window->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
            return true;
        }
    }
    return false;
}

void keepAboveTopMostWindows(QWidget& dialog) {
    // A window mapped later in the same layer stacks above the earlier one.
    if (topMostWindowShown(&dialog)) {
        dialog.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    }
}

}  // namespace garbolin::ui
