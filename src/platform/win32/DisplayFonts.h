// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The font families of the display, as the GDI enumerates them.

#include <string_view>
#include <vector>

#include "base/SystemServices.h"

namespace garbolin::win32 {

// One entry for every family EnumFontFamiliesA reports on a display context,
// with its face name in UTF-8 and its type bits; empty when no display
// context can be made.
std::vector<FontFamily> displayFontFamilies();

// Whether a family the GDI reports belongs in the list: it has a name and is
// not the vertical variant ("@" and the family's name) of a CJK font, which
// writes its characters turned on their side.
bool isListedFontFamily(std::string_view faceName);

}  // namespace garbolin::win32
