// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Bounded looks at the servers the toolkit waits on while it starts, made
// before it starts: an X server or a session bus that takes the
// connection and never answers (stopped, or stuck) would keep the window
// from ever appearing.

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "base/Environment.h"

namespace garbolin::app {

inline constexpr std::chrono::milliseconds kBusPatience{3000};

// Why the window cannot open, when the X server the toolkit will connect
// to does not answer its handshake and a first request within a bounded
// time, or the Wayland compositor its first request; nothing when it
// answers or refuses (the toolkit says so). Nothing on Windows.
std::optional<std::string> silentDisplayReason(const Environment& environment);

// When the session bus of DBUS_SESSION_BUS_ADDRESS (a Unix socket) takes
// the connection and does not answer its first words within `patience`:
// the address is set to name no bus, as with none, and a line says so.
// Nothing otherwise, and on Windows. `beforeChange` runs first: the threads
// that read the environment meanwhile end there.
std::optional<std::string> leaveSilentSessionBus(
    const std::function<void()>& beforeChange = [] {},
    std::chrono::milliseconds patience = kBusPatience);

// The Unix socket of a bus address's first entry: its path, or for an
// abstract socket a zero byte and its name; nothing for another kind.
std::optional<std::string> busSocketOfAddress(std::string_view address);

}  // namespace garbolin::app
