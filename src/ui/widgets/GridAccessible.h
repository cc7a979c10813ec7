// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

class QAccessibleInterface;

namespace garbolin::ui {

class TStringGrid;

// What a screen reader hears of a cell where its text alone would not do:
// `name` replaces the text (an empty key cell, a control character),
// `description` adds to it (a character's Unicode name). An empty result
// keeps the cell's own text, or no description. The text shown and copied
// is the grid's, untouched.
struct CellSpeech {
    std::function<QString(int column, int row)> name;
    std::function<QString(int column, int row)> description;
};

// Sets what screen readers hear of the grid's cells.
void setCellSpeech(TStringGrid& grid, CellSpeech speech);

// The grid as a table for screen readers: the header cells, then the rows
// below; its children are the cells in view, so that reading the window
// costs what is on screen rather than all 256 rows.
QAccessibleInterface* newGridAccessible(TStringGrid* grid);

// Tells screen readers that the grid's current cell and selection moved.
void notifyCurrentCellMoved(TStringGrid* grid);
// Tells screen readers that the grid's selection changed.
void notifySelectionChanged(TStringGrid* grid);
// Tells screen readers, once the grid's own focus has been told, which cell
// is current: arriving in the grid reads the cell.
void notifyFocusArrived(TStringGrid* grid);

}  // namespace garbolin::ui
