// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>

#include "core/FontRules.h"

namespace garbolin::ui {

// The 11 x 11 pictures of the font list: two overlapping letters T (grey
// behind blue) for TrueType, a red R for raster, a red V for other fonts,
// each on white. Above a device pixel ratio of 1 (by default the highest
// of the screens') the letters are drawn as shapes at the screen's
// resolution, 11 x 11 device-independent pixels still.
QPixmap fontTypePicture(core::FontPicture picture, qreal devicePixelRatio = 0);

}  // namespace garbolin::ui
