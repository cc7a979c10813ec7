// SPDX-License-Identifier: GPL-3.0-or-later
#include "AboveTopMost.h"

#include <QApplication>

namespace garbolin::ui {

namespace {

// Marks a window a box has taken out of the top band, so that a box opened
// from that box leaves it to the outer one to put back.
constexpr char kLoweredProperty[] = "garbolinLoweredFromTop";

bool lowered(const QWidget& window) {
    return window.property(kLoweredProperty).toBool();
}

}  // namespace

TopMostWindowsLowered::TopMostWindowsLowered() {
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (window->isVisible() && !lowered(*window) &&
            window->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
            keepOnTop(*window, false);
            window->setProperty(kLoweredProperty, true);
            lowered_.append(window);
        }
    }
}

TopMostWindowsLowered::~TopMostWindowsLowered() {
    for (const QPointer<QWidget>& window : lowered_) {
        if (window) {
            window->setProperty(kLoweredProperty, QVariant());
            keepOnTop(*window, true);
        }
    }
}

}  // namespace garbolin::ui
