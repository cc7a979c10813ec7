// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace garbolin::app {

// The program's options, read from the arguments the toolkit left after
// taking its own.
struct CommandLine {
    bool deadKeys = false;  // --dead-keys: the dead-key sequences shown at start
    std::string unknown;    // the first argument that is no option; empty when none
};

CommandLine parseCommandLine(int argc, const char* const* argv);

}  // namespace garbolin::app
