// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

#include "core/Geometry.h"

class QAccessibleInterface;

namespace garbolin::ui {

class TStringGrid;

// What a screen reader hears of a cell where its text alone would not do:
// `name` replaces the text (an empty key cell, a control character),
// `description` adds to it (a character's Unicode name). An empty result
// keeps the cell's own text, or no description. The text shown and copied
// is the grid's, untouched. `extent` tells of a selection of more than
// one cell (empty for one); the current cell's description ends with it.
struct CellSpeech {
    std::function<QString(int column, int row)> name;
    std::function<QString(int column, int row)> description;
    std::function<QString(const core::GridRect& selection)> extent;
};

// Sets what screen readers hear of the grid's cells.
void setCellSpeech(TStringGrid& grid, CellSpeech speech);

// The grid as a table for screen readers: the header cells, then the rows
// below, every cell a child at a place of its own.
QAccessibleInterface* newGridAccessible(TStringGrid* grid);

// Tells screen readers that the grid's current cell and selection moved.
void notifyCurrentCellMoved(TStringGrid* grid);
// Tells screen readers that the grid's selection changed.
void notifySelectionChanged(TStringGrid* grid);
// Tells screen readers which cells came into view or left it.
void notifyViewScrolled(TStringGrid* grid);
// Tells screen readers, once the grid's own focus has been told, which cell
// is current: arriving in the grid reads the cell.
void notifyFocusArrived(TStringGrid* grid);

}  // namespace garbolin::ui
