#pragma once

#include <QPixmap>

#include "core/FontRules.h"

namespace garbolin::ui {

// The 11 x 11 pictures of the font list: two overlapping letters T (grey
// behind blue) for TrueType, a red R for raster, a red V for other fonts,
// each on white.
QPixmap fontTypePicture(core::FontPicture picture);

}  // namespace garbolin::ui
