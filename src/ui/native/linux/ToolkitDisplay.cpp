// SPDX-License-Identifier: GPL-3.0-or-later
#include "ToolkitDisplay.h"

#include <QtGui/qguiapplication_platform.h>
#include <qpa/qplatformnativeinterface.h>

#include <cstdint>

#include <QGuiApplication>

namespace garbolin::ui {

ToolkitDisplay toolkitDisplay() {
    ToolkitDisplay display;
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    if (native == nullptr) {
        return display;
    }
    // The Wayland platform hands out its wl_display by this name; the X11
    // one its connection, and the number of its screen by "x11screen".
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        display.waylandDisplay = native->nativeResourceForIntegration("wl_display");
    } else if (const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
        display.xcbConnection = x11->connection();
        display.xcbScreen = static_cast<int>(
            reinterpret_cast<std::intptr_t>(native->nativeResourceForIntegration("x11screen")));
    }
    return display;
}

}  // namespace garbolin::ui
