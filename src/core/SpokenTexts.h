// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "Geometry.h"
#include "base/Bilingual.h"

namespace garbolin::core {

// What a screen reader hears of the table where its cells alone would not
// tell: the names of the controls past the C0 ones, a character's code
// point, the extent of a selection.

// DEL's or a C1 control's (U+0080 to U+009F) entry, in the form of the C0
// controls' table: "NEL (Next line)\tLínea siguiente"; empty for any other
// character.
std::string_view controlCodeName(char32_t character);

// "U+20AC": the code point in at least four hexadecimal digits.
std::string codePointText(char32_t character);

// The extent of a selection of more than one cell, its rows numbered by
// their codes: "rows 65 to 70, 2 columns", "fila 65, 3 columnas"; empty
// for a single cell.
std::string selectionExtentText(const GridRect& selection, bool spanishUi);

// A code the code page leaves without a character.
inline constexpr Bilingual kUndefinedSpoken = {"sin definir", "undefined"};

}  // namespace garbolin::core
