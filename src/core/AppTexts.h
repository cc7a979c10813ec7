// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "base/Bilingual.h"

namespace garbolin::core {

// The application title and the main window's caption.
inline constexpr std::string_view kApplicationTitle = "Garbolin";

// The grid's hint and the status message that asks for a key once.
inline constexpr Bilingual kPressAnyKey = {"Presione una tecla", "Press any key"};

// What a screen reader hears where the window shows no text: the table's
// name, and a key cell of a character no key types.
inline constexpr Bilingual kTableSpokenName = {"Tabla de caracteres", "Character table"};
inline constexpr Bilingual kNoKeySpoken = {"sin tecla", "no key"};
inline constexpr Bilingual kHidePreviewItem = {"Ocultar vista previa", "Hide preview"};
inline constexpr Bilingual kTableMenuSpokenName = {"Menú de la tabla", "Table menu"};

}  // namespace garbolin::core
