// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The key presses of an X11 session, read from the events the toolkit
// receives on its connection to the X server.

#include <xcb/xcb.h>
#include <xkbcommon/xkbcommon.h>

#include <memory>

#include "base/NativeKeyInput.h"

namespace garbolin::linux_backend {

// The keysym of a press comes from the server's keymap and the press's own
// modifier and group bits, as the toolkit computes it; the keymap is
// `startKeymap` (the one the services read at start, when given), else
// fetched while the program is idle or when first needed, and fetched
// again after the server announces a new one. The input selects no events
// itself: it relies on the toolkit's xcb platform having selected the XKB
// new-keyboard and map notifications on the connection, as it does to
// follow keymap changes. `connection` must outlive the input.
std::unique_ptr<NativeKeyInput> x11KeyInput(xcb_connection_t* connection, xkb_keymap* startKeymap);

}  // namespace garbolin::linux_backend
