// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Geometry.h"
#include "base/SystemServices.h"

namespace garbolin::core {

// The name of a control character, for rows 1 to 32 (codes 0 to 31); empty
// for other rows.
std::string_view controlCharacterName(int row);

// Where the preview's top-left corner goes: beside the pointer, or against
// the bottom and right screen edges when the pointer is near them.
Point previewPlacement(Point pointer, Size screen, Size previewOuterSize);

// The preview panel's caption for the top row of the selection: "&&" for
// row 39 (the ampersand), empty for row 1 (code 0), otherwise the code's
// character in UTF-8.
std::string previewCaption(int topRow, const SystemServices& services);

// The status decision of a grid click. Returns the message to show, or
// nothing when the status bar stays as it is. Reads and writes the
// press-a-key flag.
std::optional<std::string> clickStatusMessage(const GridRect& selection, bool spanishUi,
                                              bool& pressKeyHintShown);

}  // namespace garbolin::core
