// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include <string_view>

namespace garbolin::app {

// Reads the arguments into a CommandLine in one pass and holds the text that --help prints. The
// parser neither prints nor exits; acting on the result is left to the caller. main calls it
// twice: on the full list, where only help and version count, and again once the toolkit has
// removed its own options, when an unknown argument is reported.
CommandLine parseCommandLine(int argc, const char* const* argv) {
    CommandLine options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--dead-keys") {
            options.deadKeys = true;
        } else if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--version") {
            options.version = true;
        } else if (options.unknown.empty()) {
            // Reached only while unknown is empty: --foo --bar leaves --foo here and drops --bar.
            options.unknown = argument;
        }
    }
    return options;
}

std::string helpText() {
    return "Usage: garbolin [--dead-keys] [--help | --version]\n"
           "\n"
           "Shows in a window the 256 codes of the system's 8-bit code page, with the\n"
           "number to type with Alt on the numeric keypad, the character, the keys that\n"
           "type it on the active keyboard layout and the code in hexadecimal, binary\n"
           "and octal. The window needs a desktop session (X11 or Wayland);\n"
           "garbolin-table prints the same table in a terminal.\n"
           "\n"
           "  --dead-keys  also show, for a character no key types, the dead key or\n"
           "               Compose sequence that types it\n"
           "  --help       print this help\n"
           "  --version    print the version\n"
           "\n"
           "The toolkit's own options (-platform NAME, -display DISPLAY, ...) work too.\n";
}

}  // namespace garbolin::app
