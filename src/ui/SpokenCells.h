// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "base/SystemServices.h"
#include "core/Geometry.h"

namespace garbolin::ui {

class TStringGrid;

// What a screen reader hears of a cell of the character table, where the
// cell's text alone would not do; empty to read the text itself. An empty
// key cell is "no key" in the interface language; a control character's
// cell (C0, DEL or C1) is its name from the control-character tables; a
// code the page leaves without a character is "undefined"; a blank or
// invisible character's cell is its Unicode name.
QString spokenCellName(const TStringGrid& grid, int column, int row, const SystemServices& services,
                       bool spanishUi);

// The description of every cell of a row: the character's code point and
// Unicode name ("U+20AC EURO SIGN"); the code point alone where the
// character cell's name already says the rest (controls, blanks).
QString spokenCellDescription(int row, const SystemServices& services);

// A selection's extent, "rows 65 to 70, 2 columns"; empty for one cell.
QString spokenSelectionExtent(const core::GridRect& selection, bool spanishUi);

}  // namespace garbolin::ui
