// SPDX-License-Identifier: GPL-3.0-or-later
#include "native/ToolkitDisplay.h"

#include <qpa/qplatformnativeinterface.h>
#include <QGuiApplication>

namespace garbolin::ui {

ToolkitDisplay toolkitDisplay() {
    ToolkitDisplay display;
    // The Wayland platform hands out its wl_display by this name; the X11
    // one has none, and the services then read the X server themselves.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        if (QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface()) {
            display.waylandDisplay = native->nativeResourceForIntegration("wl_display");
        }
    }
    return display;
}

}  // namespace garbolin::ui
