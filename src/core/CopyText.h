#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "Geometry.h"
#include "MessageText.h"

namespace garbolin::core {

// The functions below take the grid's selection rectangle (Left <= Right,
// Top <= Bottom). They normalize it anyway and keep it inside the code rows
// 1 to 256 and the columns 0 to 5, so the header row is never read.

// Whether Copy asks first: the first selected row is a control character's
// and the character column is selected.
bool copyNeedsWarning(const GridRect& selection);

// The warning's question (question icon, Yes and No, Yes the default).
MessageText copyWarning(bool spanishUi);

// " 0000\t[Carácter nulo]\r\n", copied in place of row 1.
std::string_view nullCharacterLine();

// Reads the text of a cell, (column, row) as in the grid.
using CellReader = std::function<const std::string&(int column, int row)>;

// The text that Copy puts on the clipboard for a selection (UTF-8): the
// null-character line in place of row 1, every cell followed by a tab, a
// second tab after a key text shorter than 9 characters once the text is
// longer than 2 characters, and every line ended by CR LF.
std::string buildCopyText(const GridRect& selection, const CellReader& cell);

// The two selection commands give corners, not a normalized rectangle:
// (left, top) is the anchor cell and (right, bottom) the current cell. The
// grid sets them as such and normalizes them into its selection rectangle
// (see normalized() in Geometry.h), which is what Copy then reads.

// Select All: anchor column 5 of row 1, current cell column 0 of row 256:
// {5, 1, 0, 256}.
GridRect selectAllRect();
// Select Printables: anchor column 5 of row 33, current cell column 0 of
// row 256: {5, 33, 0, 256}.
GridRect selectPrintablesRect();
// When the current row is at most this, Select Printables first makes
// printablesJumpRow() the current row.
int printablesJumpThreshold();
int printablesJumpRow();

}  // namespace garbolin::core
