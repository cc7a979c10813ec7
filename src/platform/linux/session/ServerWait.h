// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A connection to the X server, or a first answer of the Wayland
// compositor, within a bounded time: a server that accepts the connection
// and never answers (stopped, or stuck) would otherwise keep the program
// waiting for ever in the connection's handshake, or at its first request
// after the handshake.

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "XServerKeyboard.h"

namespace garbolin::linux_backend {

inline constexpr std::chrono::milliseconds kServerPatience{5000};

struct ServerConnection {
    XcbConnectionPtr connection;
    int screenNumber = 0;
};

// The connection to the server of the display name, with one request
// answered, or nothing when it fails, or is not made within `patience`: then a line in `messages`
// says so, and the attempt is left to itself.
std::optional<ServerConnection> connectWithin(const std::string& displayName,
                                              std::chrono::milliseconds patience,
                                              std::vector<std::string>& messages);

// Whether the compositor of a Wayland display name (WAYLAND_DISPLAY: a
// socket's name in `runtimeFolder`, or its path) answers a first request
// within `patience`. True as well when there is nothing to connect to, or
// the connection is refused: the library then gives up at once by itself.
bool compositorAnswers(const std::string& displayName, const std::string& runtimeFolder,
                       std::chrono::milliseconds patience);

}  // namespace garbolin::linux_backend
