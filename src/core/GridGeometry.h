// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <vector>

#include "Geometry.h"

namespace garbolin::core {

// The shape of a string grid: its columns' widths, its rows (the first is
// the fixed header, always shown at the top), one row height and one line
// width between cells. Positions are in the grid's viewport, scrolled by a
// top row (the first row shown below the header) and a horizontal offset.
struct GridShape {
    std::vector<int> widths;
    int rows = 2;
    int rowHeight = 23;
    int lineWidth = 1;

    int columns() const { return static_cast<int>(widths.size()); }
    int step() const { return rowHeight + lineWidth; }
    // Content x of a column's left edge; the content's width for `columns()`.
    int columnLeft(int column) const;
    int contentWidth() const { return columnLeft(columns()); }
    int width(int column) const;

    // Whole rows that fit below the header (at least 1), and the last top
    // row that still fills the view.
    int visibleRows(int viewportHeight) const;
    int lastTopRow(int viewportHeight) const;

    Rect cellRect(int column, int row, int topRow, int leftOffset) const;
    // The cell under a viewport point; the line right of a cell belongs to
    // it. Nothing outside the cells.
    std::optional<Point> cellAt(Point point, int topRow, int leftOffset) const;
    // The column whose right-hand line in the header lies within `grip`
    // pixels of the point; -1 for none.
    int resizeHandleAt(Point point, int leftOffset, int grip) const;

    // The top row and the offset that bring a cell into view, moving as
    // little as they can.
    int topRowShowing(int row, int topRow, int viewportHeight) const;
    int offsetShowing(int column, int leftOffset, int viewportWidth) const;

    // The cell clamped to the cells below the header.
    Point clamp(Point cell) const;
};

// The grid's navigation keys.
enum class GridKey { Up, Down, Left, Right, PageUp, PageDown, Home, End, Tab, Backtab };

struct GridMove {
    Point target;     // the new current cell, clamped
    bool keepAnchor;  // whether the selection's anchor stays (an extending move)
};

// Where a navigation key moves the current cell: arrows by one cell, the
// page keys by the rows in view, Home and End to the first or last column
// (and with Ctrl to the first or last row), Tab and Shift+Tab to the next
// or previous cell, wrapping at the row's ends. Shift extends the
// selection, except with Tab.
GridMove navigate(const GridShape& shape, GridKey key, bool shift, bool ctrl, Point current,
                  int visibleRows);

// The rows whose look changes when the selection changes from `before` to
// `after` (the current cell is always a corner of the selection): the rows
// of both, as one or two spans [first, last], in order.
std::vector<std::pair<int, int>> repaintedRows(const GridRect& before, const GridRect& after);

}  // namespace garbolin::core
