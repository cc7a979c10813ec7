// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Environment.h"

namespace garbolin::app {

// Why no window can be opened on this system, judged from the environment
// before the toolkit starts (which would abort instead); nothing when a
// display is there or the platform is chosen explicitly. Empty variables
// count as unset.
std::optional<std::string> missingDisplayReason(const Environment& environment);

// What kept the toolkit from opening a display, from the messages it gave
// before it gave up: the display that did not answer (with its name), or
// the platform plugin it does not have (with the package that brings it).
std::string displayFailureReason(const std::vector<std::string>& toolkitMessages,
                                 const Environment& environment);

}  // namespace garbolin::app
