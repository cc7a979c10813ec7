// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "Geometry.h"
#include "MessageText.h"
#include "TableGeometry.h"

namespace garbolin::core {

// The functions below take the grid's selection rectangle (Left <= Right,
// Top <= Bottom). They normalize it anyway and keep it inside the code rows
// 1 to 256 and the columns 0 to 5, so the header row is never read.

// Whether Copy asks first: the first selected row is a control character's
// and the character column is selected.
bool copyNeedsWarning(const GridRect& selection);

// The warning's question (question icon, Yes and No, Yes the default).
inline constexpr BilingualMessage kCopyWarning = {
    {"Está copiando un carácter o caracteres de control no imprimibles. Es posible que no "
     "obtenga el resultado esperado al pegarlos sobre un documento; mucho menos si intenta "
     "imprimirlos...\nLos caracteres imprimibles comienzan desde [0032] \"ESPACIO\" en "
     "adelante.\n\n\t\t¿Desea copiar de todos modos?",
     "Copying a non printable character will cause not the desired effects, specially when "
     "printed.\nThe printable ones begin at [0032] \"Space\".\n\nDo you like to copy evenly?"},
    {"Araca...", "Warning"},
};

// Copied in place of row 1.
inline constexpr std::string_view kNullCharacterLine = " 0000\t[Carácter nulo]\r\n";

// Reads the text of a cell, (column, row) as in the grid.
using CellReader = std::function<const std::string&(int column, int row)>;

// The text that Copy puts on the clipboard for a selection (UTF-8): the
// null-character line in place of row 1, every cell followed by a tab, a
// second tab after a key text shorter than 9 characters once the text is
// longer than 2 characters, and every line ended by CR LF.
std::string buildCopyText(const GridRect& selection, const CellReader& cell);

// The text that Copy character puts on the clipboard: the character cell
// of each selected row alone, in row order, with nothing between them and
// no line end, whichever columns are selected. The null row, the control
// characters (C0, DEL and C1) and the codes that the code page leaves
// undefined (private-use characters) are left out, so the text may be
// empty.
std::string buildCharacterCopyText(const GridRect& selection, const CellReader& cell);

// The status bar's text when Copy character has nothing to copy.
inline constexpr Bilingual kNoCharacterToCopy = {
    "Nada copiado: la selección solo tiene caracteres de control",
    "Nothing copied: the selection holds only control characters"};

// The two selection commands give corners, not a normalized rectangle:
// (left, top) is the anchor cell and (right, bottom) the current cell. The
// grid sets them as such and normalizes them into its selection rectangle
// (see normalized() in Geometry.h), which is what Copy then reads.

// Select All: anchor the last column of the first code row, current cell
// the first column of the last row.
inline constexpr GridRect kSelectAllCorners = {kOctalColumn, kFirstCodeRow, kDecimalColumn,
                                               kLastCodeRow};
// Select Printables: the same from the first printable row.
inline constexpr GridRect kSelectPrintablesCorners = {kOctalColumn, kFirstPrintableRow,
                                                      kDecimalColumn, kLastCodeRow};
// When the current row is a control character's, Select Printables first
// makes this the current row.
inline constexpr int kPrintablesJumpRow = 47;

}  // namespace garbolin::core
