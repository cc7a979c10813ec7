// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The key presses the window system sends the program's window, read
// before the toolkit (and its input method) handles them: an input method
// may keep a press from the toolkit's key events, yet the window must see
// its key-down. The services hand out the input of the session they read
// the keyboard through; each press carries the native scan code and the
// keysym (Linux) or virtual key (Windows) that the services map to a
// virtual-key code.

#include <cstdint>
#include <vector>

#include "SystemServices.h"

namespace garbolin {

class NativeKeyInput {
  public:
    virtual ~NativeKeyInput() = default;

    // An event that the toolkit received on its connection to the window
    // system, handed over before the toolkit handles it: on X11 an
    // xcb_generic_event_t. A key press counts when it is sent to
    // `activeWindow`, the native id of the program's window while that
    // window is active (0 when it is not). Inputs that read the presses
    // themselves (a Wayland compositor's) ignore it.
    virtual void windowSystemEvent(const void* /*event*/, std::uintptr_t /*activeWindow*/) {}

    // The presses since the last call, oldest first.
    virtual std::vector<NativeKeyPress> takeKeyPresses() = 0;

    // Makes ready, while the program is idle, what the first press would
    // otherwise wait for.
    virtual void prepare() {}
};

}  // namespace garbolin
