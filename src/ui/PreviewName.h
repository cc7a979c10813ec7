// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "platform/SystemServices.h"

namespace garbolin::ui {

// The Unicode name of a character ("LATIN SMALL LETTER A WITH ACUTE"), or
// for one without a name its code ("<control-0081>"); empty where the
// system offers no character names.
QString unicodeCharacterName(char32_t character);

// What a screen reader calls the preview of a table row: the character and
// its Unicode name ("á, LATIN SMALL LETTER A WITH ACUTE"), the name alone
// for a blank or invisible character ("SPACE"), and a control character by
// its name in the control-character table ("HT (Horizontal tabulation)").
QString previewAccessibleName(int row, const SystemServices& services);

}  // namespace garbolin::ui
