// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "SystemServices.h"

namespace garbolin {

// The services of the system the program runs on (the Windows calls on
// Windows, their Linux equivalents elsewhere). Never null: a backend that
// cannot reach part of the system answers that part with its fallback.
std::unique_ptr<SystemServices> createPlatformServices();

}  // namespace garbolin
