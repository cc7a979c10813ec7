// SPDX-License-Identifier: GPL-3.0-or-later
#include "DisplayCheck.h"

namespace garbolin::app {

std::optional<std::string> missingDisplayReason(const Environment& environment) {
#if defined(_WIN32) || defined(__APPLE__)
    (void)environment;
    return std::nullopt;
#else
    const auto platform = nonEmpty(environment, "QT_QPA_PLATFORM");
    const bool display = nonEmpty(environment, "DISPLAY").has_value();
    const bool wayland = nonEmpty(environment, "WAYLAND_DISPLAY").has_value();
    if (!platform) {
        if (display || wayland) {
            return std::nullopt;
        }
        return std::string("no display to open: neither DISPLAY nor WAYLAND_DISPLAY is set");
    }
    if (platform->rfind("xcb", 0) == 0 && !display) {
        return std::string("no X display to open: DISPLAY is not set");
    }
    if (platform->rfind("wayland", 0) == 0 && !wayland) {
        return std::string("no Wayland display to open: WAYLAND_DISPLAY is not set");
    }
    return std::nullopt;
#endif
}

}  // namespace garbolin::app
