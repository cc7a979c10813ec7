// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include <string_view>

namespace garbolin::app {

// Reads on to the last argument, so --dead-keys counts even after an unknown one, and skips
// argv[0], the program's name.
CommandLine parseCommandLine(int argc, const char* const* argv) {
    CommandLine options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--dead-keys") {
            options.deadKeys = true;
        } else if (options.unknown.empty()) {
            options.unknown = argument;
        }
    }
    return options;
}

}  // namespace garbolin::app
