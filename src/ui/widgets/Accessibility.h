// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QObject;

namespace garbolin::ui {

class TStringGrid;

// Makes screen readers see the stand-in controls for what they are: the
// grid as a table of its header cells and its rows of cells, the status bar
// as a status bar named by its text, the panel as a text named by its
// accessible name. Installing it again does nothing.
void installAccessibleInterfaces();

// Tells screen readers that the grid's current cell and selection moved.
void notifyCurrentCellMoved(TStringGrid* grid);
// Tells screen readers that the grid's selection changed.
void notifySelectionChanged(TStringGrid* grid);

}  // namespace garbolin::ui
