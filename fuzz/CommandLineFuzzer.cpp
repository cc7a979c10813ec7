// SPDX-License-Identifier: GPL-3.0-or-later
// The window's command line (arguments from the input, cut at zero bytes),
// the unknown option as its message shows it, and a locale name as the
// window hands it to fontconfig.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "FuzzChecks.h"
#include "SafeEnvironment.h"
#include "base/PrintableText.h"

using namespace garbolin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> arguments = fuzzing::fields(data, size, 8);
    std::vector<const char*> argv = {"garbolin"};
    for (const std::string& argument : arguments) {
        argv.push_back(argument.c_str());
    }
    const app::CommandLine options =
        app::parseCommandLine(static_cast<int>(argv.size()), argv.data());
    const std::string shown = printableText(options.unknown);
    fuzzing::requireShownText("shown option", shown);
    fuzzing::require(core::utf8Length(shown) <= 83, "shown option length", shown);
    for (const std::string& argument : arguments) {
        const std::string tag = app::fontLanguageOfLocale(argument);
        fuzzing::require(!tag.empty() && tag.size() <= 7, "font language", tag);
        fuzzing::requireShownText("font language", tag);
    }
    return 0;
}
