// SPDX-License-Identifier: GPL-3.0-or-later
#include "DisplayCheck.h"

#include "base/PrintableText.h"

namespace garbolin::app {

// Explains in one line why no window can open, at two moments of the start. missingDisplayReason
// looks only at environment variables, and main ends the program when it returns a reason.
// displayFailureReason comes later, from the message handler in main: it searches the toolkit's
// collected messages for known phrases and adds the values of the display variables. Both only
// build text; printing and exiting stay with main.
std::optional<std::string> missingDisplayReason(const Environment& environment) {
#if defined(_WIN32) || defined(__APPLE__)
    (void)environment;
    return std::nullopt;
#else
    const auto platform = nonEmpty(environment, "QT_QPA_PLATFORM");
    const bool display = nonEmpty(environment, "DISPLAY").has_value();
    const bool wayland = nonEmpty(environment, "WAYLAND_DISPLAY").has_value();
    // With no platform named, either variable is enough, since the toolkit is free to pick the one
    // that fits.
    if (!platform) {
        if (display || wayland) {
            return std::nullopt;
        }
        return std::string(
            "no display to open (neither DISPLAY nor WAYLAND_DISPLAY is set): start it in a "
            "desktop session, or print the table in this terminal with garbolin-table");
    }
    // rfind from position 0 can match only at the start, so this is a prefix test: it accepts xcb
    // and also a name with options after it, such as xcb:name=value.
    if (platform->rfind("xcb", 0) == 0 && !display) {
        return "no X display to open: QT_QPA_PLATFORM is \"" + *platform +
               "\" but DISPLAY is not set";
    }
    if (platform->rfind("wayland", 0) == 0 && !wayland) {
        return "no Wayland display to open: QT_QPA_PLATFORM is \"" + *platform +
               "\" but WAYLAND_DISPLAY is not set";
    }
    // A platform of another kind, such as offscreen, needs neither variable and passes here.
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
        // The name runs from just after the opening quote to the next quote: plugin "xcb" in ""
        // gives xcb. A message without the closing quote is passed over and the next one is tried.
        const std::size_t start = at + kMissing.size();
        const std::size_t end = message.find('"', start);
        if (end != std::string::npos) {
            return message.substr(start, end - start);
        }
    }
    return std::nullopt;
}

}  // namespace

// Collects reasons in a fixed order, Wayland, X, then plugin, whatever order the messages came in;
// several can apply to one failed start.
std::string displayFailureReason(const std::vector<std::string>& toolkitMessages,
                                 const Environment& environment) {
    std::vector<std::string> reasons;
    // The names as one short line each, whatever the variables hold.
    const auto shown = [&environment](std::string_view name) -> std::optional<std::string> {
        auto value = nonEmpty(environment, name);
        return value ? std::optional(printableText(*value)) : std::nullopt;
    };
    const auto wayland = shown("WAYLAND_DISPLAY");
    const auto display = shown("DISPLAY");
    // The toolkit tries the platforms in turn, each whether or not its
    // variable is set: name the display it tried, or the variable it missed.
    if (mentions(toolkitMessages, "Failed to create wl_display")) {
        // Without the variable, the Wayland client library falls back on the name wayland-0, so
        // that is the display it tried.
        reasons.push_back(wayland ? "cannot open the Wayland display \"" + *wayland + "\""
                                  : std::string("cannot open the Wayland display \"wayland-0\" "
                                                "(WAYLAND_DISPLAY is not set)"));
    }
    if (mentions(toolkitMessages, "could not connect to display")) {
        reasons.push_back(display ? "cannot open the X display \"" + *display + "\""
                                  : std::string("no X display to try: DISPLAY is not set"));
    }
    if (const auto plugin = missingPlugin(toolkitMessages)) {
        std::string reason = "cannot open the display: Qt has no \"" + *plugin + "\" platform";
        // The prefix also covers variants such as wayland-egl, while xcb has to match exactly.
        if (plugin->starts_with("wayland")) {
            reason += " (the package qt6-wayland brings it)";
        } else if (*plugin == "xcb") {
            reason += " (the package qt6-qpa-plugins brings it)";
        }
        reasons.push_back(std::move(reason));
    }
    // No known phrase was found, so the state of both variables is given instead; the result is
    // never empty.
    if (reasons.empty()) {
        return "cannot open the display (DISPLAY is " +
               (display ? "\"" + *display + "\"" : std::string("not set")) +
               ", WAYLAND_DISPLAY is " +
               (wayland ? "\"" + *wayland + "\"" : std::string("not set")) + ")";
    }
    std::string joined = reasons.front();
    for (std::size_t i = 1; i < reasons.size(); ++i) {
        joined += "; " + reasons[i];
    }
    return joined;
}

}  // namespace garbolin::app
