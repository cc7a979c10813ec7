#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "Geometry.h"
#include "MessageText.h"

namespace garbolin::core {

// Whether Copy asks first: the first selected row is a control character's
// and the character column is selected.
bool copyNeedsWarning(const GridRect& selection);

// The warning's question (question icon, Yes and No, Yes the default).
MessageText copyWarning(bool spanishUi);

// " 0000\t[Carácter nulo]\r\n", copied in place of row 1.
std::string_view nullCharacterLine();

// Reads the text of a cell, (column, row) as in the grid.
using CellReader = std::function<const std::string&(int column, int row)>;

// The text that Copy puts on the clipboard for a selection (UTF-8).
std::string buildCopyText(const GridRect& selection, const CellReader& cell);

// Select All: anchor column 5 of row 1, current cell column 0 of row 256.
GridRect selectAllRect();
// Select Printables: anchor column 5 of row 33, current cell column 0 of
// row 256.
GridRect selectPrintablesRect();
// When the current row is at most this, Select Printables first makes
// printablesJumpRow() the current row.
int printablesJumpThreshold();
int printablesJumpRow();

}  // namespace garbolin::core
