// SPDX-License-Identifier: GPL-3.0-or-later
// Keymaps compiled from names: model, layout, variant and options from the
// input, cut at zero bytes.

#include <cstddef>
#include <cstdint>

#include "KeymapChecks.h"
#include "platform/linux/session/KeyboardSource.h"

using namespace garbolin;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::quietKeymapCompiler();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> names = fuzzing::fields(data, size, 4);
    for (std::string& name : names) {
        // Longer names only slow the compiler down.
        name.resize(std::min<std::size_t>(name.size(), 64));
    }
    fuzzing::checkKeyTexts(
        linux_backend::keyboardFromNames({"evdev", names[0], names[1], names[2], names[3]}));
    return 0;
}
