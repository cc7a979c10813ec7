// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the keymap and the active layout come from: the X server of
// $DISPLAY when there is one, else the Wayland compositor of
// $WAYLAND_DISPLAY, else the system's keyboard configuration
// (XKB_DEFAULT_* variables, then /etc/default/keyboard), else a US layout.

#include <memory>
#include <optional>
#include <string>

#include "Environment.h"
#include "platform/XkbHandles.h"

namespace garbolin::linux_backend {

// Rules, model, layout, variant and options, each possibly a comma list.
struct RuleNames {
    std::string rules;
    std::string model;
    std::string layout;
    std::string variant;
    std::string options;
};

// One layout of a keymap by its names ("es", "cat").
struct LayoutNames {
    std::string layout;
    std::string variant;
    friend bool operator==(const LayoutNames&, const LayoutNames&) = default;
};

// The layout in force at the moment of asking, for a keyboard whose user
// can switch layouts while the program runs.
class LayoutWatch {
  public:
    virtual ~LayoutWatch() = default;
    // Nothing when the source no longer answers.
    virtual std::optional<LayoutNames> current() const = 0;
};

struct ActiveKeyboard {
    XkbKeymapPtr keymap;
    xkb_layout_index_t layoutIndex = 0;
    std::string model;
    // The active layout's own layout and variant names ("es", "cat").
    std::string layout;
    std::string variant;
    // Where the layout of later moments comes from; null when it cannot
    // change (a keymap compiled from names).
    std::unique_ptr<const LayoutWatch> watch;
};

// The item at `index` of a comma list, empty when there is none.
std::string commaItem(const std::string& list, std::size_t index);

// Compiles a keymap from names; nothing when they do not compile.
std::optional<ActiveKeyboard> keyboardFromNames(const RuleNames& names,
                                                xkb_layout_index_t layoutIndex = 0);

// The keymap and active layout of an X server (nullptr: $DISPLAY); nothing
// when the server cannot be reached.
std::optional<ActiveKeyboard> keyboardFromServer(const char* displayName);

// The system's keyboard configuration without a server: XKB_DEFAULT_* when
// XKB_DEFAULT_LAYOUT is set, else the file (normally /etc/default/keyboard);
// nothing when neither names a layout.
std::optional<RuleNames> configuredKeyboardNames(const Environment& environment,
                                                 const std::string& keyboardFile);

// The keyboard in force: the server of $DISPLAY, the compositor of
// $WAYLAND_DISPLAY, the configuration, then "us"; nothing only when no
// keymap compiles at all.
std::optional<ActiveKeyboard> activeKeyboard(const Environment& environment,
                                             const std::string& keyboardFile);

}  // namespace garbolin::linux_backend
