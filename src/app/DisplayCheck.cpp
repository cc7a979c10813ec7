// SPDX-License-Identifier: GPL-3.0-or-later
#include "DisplayCheck.h"

namespace garbolin::app {

// Explains a missing display at two moments: from the environment alone before the toolkit starts,
// and from the toolkit's own messages once it has failed. The first check looks only at whether
// variables are set, so a display that is named but does not answer passes it and is left to the
// second. Both give a phrase without a program name or line end, for the caller to add.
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
    // A match at position 0 is a prefix test, so a platform name with more after it, such as
    // "wayland-egl" below, counts too.
    if (platform->rfind("xcb", 0) == 0 && !display) {
        return std::string("no X display to open: DISPLAY is not set");
    }
    if (platform->rfind("wayland", 0) == 0 && !wayland) {
        return std::string("no Wayland display to open: WAYLAND_DISPLAY is not set");
    }
    // Other platforms, such as "offscreen", pass without a display variable.
    return std::nullopt;
#endif
}

namespace {

bool mentions(const std::vector<std::string>& messages, std::string_view text) {
    for (const std::string& message : messages) {
        if (message.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// The plugin named in 'Could not find the Qt platform plugin "name"'.
std::optional<std::string> missingPlugin(const std::vector<std::string>& messages) {
    static constexpr std::string_view kMissing = "Could not find the Qt platform plugin \"";
    for (const std::string& message : messages) {
        const std::size_t at = message.find(kMissing);
        if (at == std::string::npos) {
            continue;
        }
        // The name runs from after the opening quote to the next one: plugin "xcb" gives xcb.
        // Without a closing quote the search goes on to the next message.
        const std::size_t start = at + kMissing.size();
        const std::size_t end = message.find('"', start);
        if (end != std::string::npos) {
            return message.substr(start, end - start);
        }
    }
    return std::nullopt;
}

}  // namespace

// Gathers every cause the messages show, since the toolkit may try more than one platform before
// it gives up, and joins them with "; " in the order Wayland, X, plugin.
std::string displayFailureReason(const std::vector<std::string>& toolkitMessages,
                                 const Environment& environment) {
    std::vector<std::string> reasons;
    if (mentions(toolkitMessages, "Failed to create wl_display")) {
        reasons.push_back("cannot open the Wayland display \"" +
                          nonEmpty(environment, "WAYLAND_DISPLAY").value_or("wayland-0") + "\"");
    }
    if (mentions(toolkitMessages, "could not connect to display")) {
        reasons.push_back("cannot open the X display \"" +
                          nonEmpty(environment, "DISPLAY").value_or("") + "\"");
    }
    if (const auto plugin = missingPlugin(toolkitMessages)) {
        std::string reason = "cannot open the display: Qt has no \"" + *plugin + "\" platform";
        if (plugin->starts_with("wayland")) {
            reason += " (the package qt6-wayland brings it)";
        } else if (*plugin == "xcb") {
            reason += " (the package qt6-qpa-plugins brings it)";
        }
        reasons.push_back(std::move(reason));
    }
    if (reasons.empty()) {
        return "cannot open the display (is DISPLAY or WAYLAND_DISPLAY right?)";
    }
    std::string joined = reasons.front();
    for (std::size_t i = 1; i < reasons.size(); ++i) {
        joined += "; " + reasons[i];
    }
    return joined;
}

}  // namespace garbolin::app
