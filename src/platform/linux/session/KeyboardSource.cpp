// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyboardSource.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "ServerWait.h"
#include "ShellVariables.h"
#include "WaylandKeyboard.h"
#include "XServerKeyboard.h"
#include "platform/linux/keymap/XkbLog.h"

namespace garbolin::linux_backend {

std::optional<ActiveKeyboard> keyboardFromNames(const RuleNames& names,
                                                xkb_layout_index_t layoutIndex,
                                                XkbMessages* xkbMessages) {
    const XkbContextPtr context = newKeymapContext(xkbMessages);
    if (!context) {
        return std::nullopt;
    }
    // Only borrows the strings of `names`, which outlive the compilation. xkbcommon takes an empty
    // string as a request for its default.
    const xkb_rule_names rmlvo{names.rules.c_str(), names.model.c_str(), names.layout.c_str(),
                               names.variant.c_str(), names.options.c_str()};
    const XkbLogScope log(context.get());  // one line for what the names cause
    XkbKeymapPtr keymap(
        xkb_keymap_new_from_names(context.get(), &rmlvo, XKB_KEYMAP_COMPILE_NO_FLAGS));
    if (!keymap) {
        return std::nullopt;
    }
    // The index from here on is the one that layoutWithin returns for the compiled keymap, so the
    // group handed back and the names looked up below belong to the same layout.
    layoutIndex = layoutWithin(keymap.get(), layoutIndex);
    // xkbcommon's default model when none is named.
    std::string model = names.model.empty() ? "pc105" : names.model;
    // With layouts "us,es", variants ",cat" and index 1 this gives "es" and "cat".
    LayoutNames layout = layoutNamesAt(names.layout, names.variant, layoutIndex);
    return ActiveKeyboard{std::move(keymap),         layoutIndex,
                          std::move(model),          std::move(layout.layout),
                          std::move(layout.variant), nullptr};
}

namespace {

// A configured name as one line of plain text for a message.
std::string oneLine(std::string text) {
    for (char& c : text) {
        // Taken as unsigned because, where char is signed, the bytes of UTF-8 letters would be
        // negative and fall under 0x20. As it is, they pass unchanged and only control characters
        // become '?'.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            c = '?';
        }
    }
    return text;
}

}  // namespace

std::optional<RuleNames> configuredKeyboardNames(const Environment& environment,
                                                 const std::string& keyboardFile,
                                                 std::vector<std::string>* messages) {
    // The layout variable decides for all five names: the environment and the file are never
    // mixed. An XKB_DEFAULT_MODEL set without a layout has no effect.
    if (const std::string layout = valueOr(environment, "XKB_DEFAULT_LAYOUT"); !layout.empty()) {
        return RuleNames{valueOr(environment, "XKB_DEFAULT_RULES"),
                         valueOr(environment, "XKB_DEFAULT_MODEL"), layout,
                         valueOr(environment, "XKB_DEFAULT_VARIANT"),
                         valueOr(environment, "XKB_DEFAULT_OPTIONS")};
    }
    // The file's branch leaves `rules` empty, which keyboardFromNames passes on as the library's
    // default.
    RuleNames names;
    std::vector<std::string> ignored;
    std::vector<std::string>& told = messages != nullptr ? *messages : ignored;
    if (const auto file = readShellVariableFile(keyboardFile, told)) {
        names.model = file->valueOf("XKBMODEL");
        names.layout = file->valueOf("XKBLAYOUT");
        names.variant = file->valueOf("XKBVARIANT");
        names.options = file->valueOf("XKBOPTIONS");
    }
    // A file that sets a model or options but no layout counts as no configuration.
    if (names.layout.empty()) {
        return std::nullopt;
    }
    return names;
}

// Tries the sources one after another and returns the first keyboard it gets; a source that fails
// just leads on to the next. Messages gathered on the way stay in `messages` even when a later
// source succeeds.
std::optional<ActiveKeyboard> activeKeyboard(const Environment& environment,
                                             const std::string& keyboardFile,
                                             const ToolkitDisplay& toolkit,
                                             std::vector<std::string>& messages,
                                             XkbMessages* xkbMessages) {
    // With a compositor's connection the other branch is skipped whether or not the compositor
    // gives a keyboard, so a failure here goes straight to the configuration.
    if (toolkit.waylandDisplay != nullptr) {
        if (auto keyboard = keyboardFromCompositor(static_cast<wl_display*>(toolkit.waylandDisplay),
                                                   xkbMessages)) {
            return keyboard;
        }
    } else {
        // The toolkit's X connection is made already: no second one, nor a
        // wait for its handshake.
        if (toolkit.xcbConnection != nullptr) {
            if (auto keyboard = keyboardFromToolkitConnection(
                    static_cast<xcb_connection_t*>(toolkit.xcbConnection), toolkit.xcbScreen,
                    xkbMessages)) {
                return keyboard;
            }
        }
        // A program whose windows are on a compositor asks no X server: its
        // XWayland knows the group only while one of its own windows has the
        // focus, and may let nobody else in.
        if (const auto display = environment("DISPLAY"); display && !display->empty()) {
            // The wait is bounded by kServerPatience, so a server that accepts no connection
            // delays the search but does not stop it.
            if (auto server = connectWithin(*display, kServerPatience, messages)) {
                if (auto keyboard = keyboardFromConnection(std::move(server->connection),
                                                           server->screenNumber, xkbMessages)) {
                    return keyboard;
                }
            }
        }
        if (const auto wayland = environment("WAYLAND_DISPLAY"); wayland && !wayland->empty()) {
            // Asked before keyboardFromCompositor, so that a silent compositor costs a bounded
            // wait and a message. One that answers but yields no keyboard is passed over without a
            // message from here.
            if (!compositorAnswers(*wayland, valueOr(environment, "XDG_RUNTIME_DIR"),
                                   kServerPatience)) {
                messages.push_back("the Wayland compositor of WAYLAND_DISPLAY=" +
                                   shortLine(*wayland) + " does not answer; going on without it");
            } else if (auto keyboard = keyboardFromCompositor(*wayland, xkbMessages)) {
                return keyboard;
            }
        }
    }
    if (const auto names = configuredKeyboardNames(environment, keyboardFile, &messages)) {
        // Index 0 because a configuration lists layouts without telling which is active: "us,es"
        // starts as "us".
        if (auto keyboard = keyboardFromNames(*names, 0, xkbMessages)) {
            return keyboard;
        }
        // Otherwise the user would see a US table with no hint that the
        // configured layout was refused.
        messages.push_back("the configured keyboard layout \"" + shortLine(oneLine(names->layout)) +
                           "\" (variant \"" + shortLine(oneLine(names->variant)) +
                           "\") could not be compiled; the US layout is used");
    }
    // Reached with no configuration at all, without a message, or after one that was refused.
    // Nothing comes after it, so its empty result is the caller's.
    return keyboardFromNames(RuleNames{"", "pc105", "us", "", ""}, 0, xkbMessages);
}

}  // namespace garbolin::linux_backend
