// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "base/Bilingual.h"

namespace garbolin::core {

inline constexpr Bilingual kKeyMessagePrefix = {"Tecla Virtual: [Hex] ",
                                                "Virtual key code: [Hex] "};

// The description row of a virtual-key code in the interface language's
// table; "\tIndefinida" (in both languages) for a code without a row.
std::string_view keyDescription(unsigned keyCode, bool spanishUi);

// The status message of a key-down: prefix and description.
std::string keyDownMessage(unsigned keyCode, bool spanishUi);

}  // namespace garbolin::core
