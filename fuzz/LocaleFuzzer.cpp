// SPDX-License-Identifier: GPL-3.0-or-later
// Locale variables: LC_ALL, LC_MESSAGES and LANG from the input, cut at
// zero bytes, each also handed to ICU as a locale name as it is.

#include <cstddef>
#include <cstdint>

#include "FuzzChecks.h"
#include "core/KeyboardPanel.h"
#include "platform/linux/LinuxServices.h"
#include "platform/linux/locale/Locales.h"

using namespace garbolin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> values = fuzzing::fields(data, size, 3);
    std::map<std::string, std::string, std::less<>> variables{{"PATH", "/nonexistent"}};
    const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (!values[i].empty()) {
            variables[names[i]] = values[i];
        }
    }
    const linux_backend::LinuxServices services(std::nullopt, fixedEnvironment(variables));
    fuzzing::requireShownText("system language", core::systemLanguageName(services));
    for (unsigned byte = 0; byte < 256; ++byte) {
        fuzzing::require(core::isValidUtf8(services.ansiToUtf8(static_cast<std::uint8_t>(byte))),
                         "code page character", values[0]);
    }

    for (const std::string& name : values) {
        linux_backend::languageIdOfLocale(name);
        if (const auto shown = linux_backend::localeDisplayName(name, "es_ES")) {
            fuzzing::require(core::isValidUtf8(*shown), "display name", *shown);
        }
    }
    return 0;
}
