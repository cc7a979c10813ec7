// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "base/SystemServices.h"

namespace garbolin::ui {

// What a screen reader calls the preview of a table row: the character and
// its Unicode name ("á, LATIN SMALL LETTER A WITH ACUTE"), the name alone
// for a blank or invisible character ("SPACE"), and a control character by
// its name in the control-character tables ("HT (Horizontal tabulation)",
// "DEL (Delete)"); a code the page leaves without a character "undefined".
QString previewAccessibleName(int row, const SystemServices& services);

}  // namespace garbolin::ui
