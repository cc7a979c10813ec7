// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the keymap and the active layout come from: the X server of
// $DISPLAY when there is one, else the Wayland compositor of
// $WAYLAND_DISPLAY, else the system's keyboard configuration
// (XKB_DEFAULT_* variables, then /etc/default/keyboard), else a US layout.

#include <optional>
#include <string>
#include <vector>

#include "ActiveKeyboard.h"
#include "base/Environment.h"
#include "platform/PlatformServices.h"

namespace garbolin::linux_backend {

// Compiles a keymap from names; nothing when they do not compile. What the
// keyboard library says about them goes to `xkbMessages` (null: nowhere).
std::optional<ActiveKeyboard> keyboardFromNames(const RuleNames& names,
                                                xkb_layout_index_t layoutIndex = 0,
                                                XkbMessages* xkbMessages = nullptr);

// The system's keyboard configuration without a server: XKB_DEFAULT_* when
// XKB_DEFAULT_LAYOUT is set, else the file (normally /etc/default/keyboard);
// nothing when neither names a layout. The lines of the file that cannot be
// read are told in `messages`, when given.
std::optional<RuleNames> configuredKeyboardNames(const Environment& environment,
                                                 const std::string& keyboardFile,
                                                 std::vector<std::string>* messages = nullptr);

// The keyboard in force, what its search has to tell the user added to
// `messages` (a refused configuration, a server that does not answer): the
// compositor or X server on the toolkit's connection when there is one
// (the program's windows are there, whatever $DISPLAY says), the server of
// $DISPLAY, the compositor of $WAYLAND_DISPLAY, the configuration, then
// "us"; nothing only when no keymap compiles at all. A program on a
// compositor's connection whose seat has no keyboard within
// kKeyboardPatience goes to the configuration, never to an X server. The
// keyboard library's messages, then and later, go to `xkbMessages`, which
// must outlive the keyboard (null: nowhere).
std::optional<ActiveKeyboard> activeKeyboard(const Environment& environment,
                                             const std::string& keyboardFile,
                                             const ToolkitDisplay& toolkit,
                                             std::vector<std::string>& messages,
                                             XkbMessages* xkbMessages = nullptr);

}  // namespace garbolin::linux_backend
