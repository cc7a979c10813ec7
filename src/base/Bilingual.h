// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace garbolin {

// A text of the interface in both of its languages, Spanish first.
struct Bilingual {
    std::string_view spanish;
    std::string_view english;
    constexpr std::string_view pick(bool spanishUi) const { return spanishUi ? spanish : english; }
};

}  // namespace garbolin
