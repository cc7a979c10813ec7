// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "base/SystemServices.h"

namespace garbolin {

// The window system's connection that the toolkit opened, when the program
// has windows: the services then read the keyboard through it, as the
// program's own windows receive it, rather than through a connection of
// their own. Nulls: the services connect by themselves.
struct ToolkitDisplay {
    void* waylandDisplay = nullptr;  // the wl_display of a Wayland session
    // The xcb_connection_t of an X11 session, and the number of the screen
    // it was opened for.
    void* xcbConnection = nullptr;
    int xcbScreen = 0;
};

// Whether the services follow the active keyboard layout after their start:
// a program with windows asks for the layout of the moment again and
// again; one that prints and ends asks all its questions moments after the
// start, where the layout read at the start is the one of the moment, and
// the window system is asked nothing more.
enum class LayoutFollowing { Followed, StartOnly };

// The services of the system the program runs on (the Windows calls on
// Windows, their Linux equivalents elsewhere). Never null: a backend that
// cannot reach part of the system answers that part with its fallback.
std::unique_ptr<SystemServices> createPlatformServices(
    const ToolkitDisplay& display = {}, LayoutFollowing following = LayoutFollowing::Followed);

}  // namespace garbolin
