// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The font families that fontconfig offers, each once, with Windows' font
// type bits.

#include <fontconfig/fontconfig.h>

#include <vector>

#include "base/SystemServices.h"

namespace garbolin::linux_backend {

// Every family once under its first name: the TrueType bit when it has an
// outline TrueType or OpenType face, the raster bit when all its faces are
// bitmaps, neither for other outline formats (Type 1). `config` null: the
// current configuration. Empty when fontconfig cannot be set up.
std::vector<FontFamily> listFontFamilies(FcConfig* config = nullptr);

}  // namespace garbolin::linux_backend
