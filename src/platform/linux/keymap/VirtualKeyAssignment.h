// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The virtual-key codes of a layout's keys, given as a Windows layout gives
// them: every key a code, each code once.

#include <span>

#include "KeyboardKeys.h"

namespace garbolin::linux_backend {

// Sets the virtualKey of every key that gets one.
void assignVirtualKeys(std::span<KeyboardKey> keys);

}  // namespace garbolin::linux_backend
