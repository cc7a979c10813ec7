// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The desktop's own keyboard-settings program: found on PATH, started
// detached with an explicit argument list.

#include <optional>
#include <string>
#include <vector>

#include "base/Environment.h"

namespace garbolin::linux_backend {

struct SettingsProgram {
    std::string path;               // absolute path of the program
    std::vector<std::string> argv;  // argv[0] included
};

// The programs to try, the current desktop's (XDG_CURRENT_DESKTOP) first,
// each found on PATH; empty when none is installed.
std::vector<SettingsProgram> findKeyboardSettingsPrograms(const Environment& environment);

// Starts a program detached from this process (it is not our child and
// leaves no zombie). Returns whether the program could be started.
bool startDetached(const SettingsProgram& program);

}  // namespace garbolin::linux_backend
