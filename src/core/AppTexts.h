// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "Bilingual.h"

namespace garbolin::core {

// The application title and the main window's caption.
inline constexpr std::string_view kApplicationTitle = "Garbolin";

// The grid's hint and the status message that asks for a key once.
inline constexpr Bilingual kPressAnyKey = {"Presione una tecla", "Press any key"};

}  // namespace garbolin::core
