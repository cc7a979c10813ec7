// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard configuration file: any text as /etc/default/keyboard.

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "FuzzChecks.h"
#include "platform/linux/session/ShellVariables.h"

using namespace garbolin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const linux_backend::ShellVariables variables = linux_backend::parseShellVariables(text);
    const std::size_t lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    std::size_t previous = 0;
    for (const linux_backend::SkippedLine& line : variables.skipped) {
        // Each line is skipped once, in order, and exists.
        fuzzing::require(line.number > previous && line.number <= lines + 1, "skipped line", text);
        previous = line.number;
    }
    for (const auto& [name, value] : variables.values) {
        fuzzing::require(!name.empty() && name.find_first_of("= \t\n\"'$") == std::string::npos,
                         "variable name", name);
        // Quotes close on their own line: a value is one line.
        fuzzing::require(value.find('\n') == std::string::npos, "value", value);
    }
    return 0;
}
