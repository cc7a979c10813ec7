// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

namespace garbolin::app {

// Reads one environment variable; nothing when it is unset or empty.
using EnvironmentReader = std::optional<std::string> (*)(const char* name);

// Why no window can be opened on this system, judged from the environment
// before the toolkit starts (which would abort instead); nothing when a
// display is there or the platform is chosen explicitly.
std::optional<std::string> missingDisplayReason(EnvironmentReader environment);

// The process environment.
std::optional<std::string> processEnvironment(const char* name);

}  // namespace garbolin::app
