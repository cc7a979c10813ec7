// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "platform/Environment.h"

namespace garbolin::app {

// Why no window can be opened on this system, judged from the environment
// before the toolkit starts (which would abort instead); nothing when a
// display is there or the platform is chosen explicitly. Empty variables
// count as unset.
std::optional<std::string> missingDisplayReason(const Environment& environment);

}  // namespace garbolin::app
