#pragma once

// The font families of the display, as the GDI enumerates them.

#include <vector>

#include "platform/SystemServices.h"

namespace garbolin::win32 {

// One entry for every family EnumFontFamiliesA reports on a display context,
// with its face name in UTF-8 and its type bits; empty when no display
// context can be made.
std::vector<FontFamily> displayFontFamilies();

}  // namespace garbolin::win32
