// SPDX-License-Identifier: GPL-3.0-or-later
// The rule names as the X server's root window carries them (fields ended
// by zero bytes), taken apart into each group's layout and variant, as
// "es(nodeadkeys)" lists are, and the language of each.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzChecks.h"
#include "platform/linux/locale/LayoutLanguages.h"
#include "platform/linux/session/XServerKeyboard.h"

using namespace garbolin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view property(reinterpret_cast<const char*>(data), size);
    const linux_backend::RuleNames names = linux_backend::ruleNamesOfProperty(property);
    for (const std::string* field :
         {&names.rules, &names.model, &names.layout, &names.variant, &names.options}) {
        fuzzing::require(field->size() <= size && field->find('\0') == std::string::npos,
                         "rule name field", *field);
    }
    // A keymap has at most four groups; a few more are asked for all the same.
    for (std::size_t group = 0; group < 6; ++group) {
        const linux_backend::LayoutNames layout =
            linux_backend::layoutNamesAt(names.layout, names.variant, group);
        fuzzing::require(layout.layout.size() <= names.layout.size(), "layout name", layout.layout);
        fuzzing::require(layout.variant.size() <= names.layout.size() + names.variant.size(),
                         "variant name", layout.variant);
        linux_backend::languageOfLayout(layout.layout, layout.variant);
    }
    return 0;
}
