// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The X server's keyboard within a bounded time: a server that accepts the
// connection and never answers (stopped, or stuck) would otherwise keep
// the program waiting for ever.

#include <chrono>
#include <optional>
#include <string>

#include "KeyboardSource.h"

namespace garbolin::linux_backend {

inline constexpr std::chrono::milliseconds kServerPatience{5000};

// The keyboard of the server of the display name, or nothing when it
// cannot be had, or does not come within `patience`: then one line on
// standard error says so, and the connection is left to itself.
std::optional<ActiveKeyboard> keyboardFromServerWithin(const std::string& displayName,
                                                       std::chrono::milliseconds patience);

}  // namespace garbolin::linux_backend
