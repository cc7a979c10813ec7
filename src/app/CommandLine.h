// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace garbolin::app {

// The program's options, read from the arguments the toolkit left after
// taking its own.
struct CommandLine {
    bool deadKeys = false;  // --dead-keys: the dead-key sequences shown at start
    bool help = false;      // --help, -h: the usage printed, no window
    bool version = false;   // --version: the version printed, no window
    std::string unknown;    // the first argument that is no option; empty when none
};

CommandLine parseCommandLine(int argc, const char* const* argv);

// What --help prints.
std::string helpText();

}  // namespace garbolin::app
