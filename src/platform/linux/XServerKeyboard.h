// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The keyboard of an X server: its keymap and active group through the XKB
// extension, its layout's names from the root window's rule names or, on
// XWayland, from the keymap's group names.

#include <optional>

#include "KeyboardSource.h"

namespace garbolin::linux_backend {

// The keymap and active layout of an X server (nullptr: $DISPLAY); nothing
// when the server cannot be reached. A plain X server names its layouts in
// its root window's rule names; XWayland leaves those at its defaults
// whatever the compositor's layout, so there the layout is the one the
// keymap's group names describe.
std::optional<ActiveKeyboard> keyboardFromServer(const char* displayName);

}  // namespace garbolin::linux_backend
