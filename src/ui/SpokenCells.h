// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "base/SystemServices.h"

namespace garbolin::ui {

class TStringGrid;

// What a screen reader hears of a cell of the character table, where the
// cell's text alone would not do; empty to read the text itself. An empty
// key cell is "no key" in the interface language; a control character's
// cell is its name from the control-character table; a blank or invisible
// character's cell is its Unicode name.
QString spokenCellName(const TStringGrid& grid, int column, int row, const SystemServices& services,
                       bool spanishUi);

// A character cell's description: the character's Unicode name; empty for
// other cells and for control characters (whose name says it).
QString spokenCellDescription(int column, int row, const SystemServices& services);

}  // namespace garbolin::ui
