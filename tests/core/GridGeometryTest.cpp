// SPDX-License-Identifier: GPL-3.0-or-later
// The grid's rectangles of cells.

#include <gtest/gtest.h>

#include "core/Geometry.h"
#include "core/GridGeometry.h"

namespace garbolin::core {
namespace {

// Checks the grid's arithmetic without a window: cell rectangles, the mapping between cells and
// pixels, scrolling, keyboard moves and the rows to repaint. A GridRect holds left, top, right and
// bottom cells, edges included, whereas a pixel Rect holds a position and a size. Row 0 is the
// header, which stays in place while the rows below it scroll from a given top row. The pixel and
// keyboard tests share the small grid of threeColumns, whose last row is 9.
TEST(GridRectTest, ContainsItsEdgesAndNothingBeyond) {
    const GridRect rect{1, 2, 3, 5};
    const struct {
        int column, row;
        bool inside;
    } cases[] = {
        {1, 2, true},  {3, 5, true},  {2, 4, true},  {0, 2, false},
        {4, 5, false}, {1, 1, false}, {3, 6, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rect.contains(c.column, c.row), c.inside) << c.column << "," << c.row;
    }
    EXPECT_TRUE((GridRect{0, 1, 0, 1}.contains(0, 1)));
}

}  // namespace
}  // namespace garbolin::core

namespace garbolin::core {
namespace {

// Three columns of 10, 20 and 30 pixels, the header and 9 rows of 23
// pixels, lines of 1: rows start every 24 pixels.
GridShape threeColumns() {
    return GridShape{{10, 20, 30}, 10, 23, 1};
}

TEST(GridShapeTest, CellsAndPointsMeetInBothDirections) {
    const GridShape shape = threeColumns();
    // Each column takes its width and one line: 11 + 21 + 31 = 63. The columns therefore start at
    // 0, 11 and 32.
    EXPECT_EQ(shape.contentWidth(), 63);
    // With row 3 at the top, row 4 is the second below the header, so it starts at 2 * 24 = 48.
    EXPECT_EQ(shape.cellRect(2, 4, 3, 0), (Rect{32, 48, 30, 23}));
    EXPECT_EQ(shape.cellRect(1, 0, 3, 5), (Rect{6, 0, 20, 23}));  // the header stays on top
    const struct {
        Point point;
        int topRow, offset;
        std::optional<Point> cell;
    } cases[] = {
        {{0, 0}, 1, 0, Point{0, 0}},
        {{10, 30}, 1, 0, Point{0, 1}},  // the line is the cell's
        {{11, 30}, 1, 0, Point{1, 1}},
        {{62, 47}, 5, 0, Point{2, 5}},
        {{5, 30}, 1, 8, Point{1, 1}},
        {{63, 30}, 1, 0, std::nullopt},
        {{5, 24 * 10}, 1, 0, std::nullopt},
        {{-1, 5}, 1, 0, std::nullopt},
    };
    // The horizontal offset is added before the column is looked up: x 5 with offset 8 is 13, in
    // column 1. Vertically, y 47 is in the first row under the header, which is the top row, 5.
    // Points past the last column or row give no cell.
    for (const auto& c : cases) {
        EXPECT_EQ(shape.cellAt(c.point, c.topRow, c.offset), c.cell)
            << c.point.x << "," << c.point.y;
    }
    // x 12 is already in column 1 but within 3 pixels of the line that ends column 0, so the
    // handle belongs to column 0.
    EXPECT_EQ(shape.resizeHandleAt({12, 5}, 0, 3), 0);
    EXPECT_EQ(shape.resizeHandleAt({12, 30}, 0, 3), -1);  // below the header
}

TEST(GridShapeTest, ScrollsAsLittleAsShowsTheCell) {
    const GridShape shape = threeColumns();
    const int height = 24 * 4 + 10;  // the header and 3 whole rows
    EXPECT_EQ(shape.visibleRows(height), 3);
    // With three rows in view, 7 is the last useful top row: it shows 7, 8 and 9.
    EXPECT_EQ(shape.lastTopRow(height), 7);
    // Even a view lower than the header counts as showing one row.
    EXPECT_EQ(shape.visibleRows(10), 1);
    const struct {
        int row, topRow, shown;
    } rows[] = {{4, 3, 3}, {5, 3, 3}, {6, 3, 4}, {2, 3, 2}, {9, 1, 7}, {1, 7, 1}};
    // A row already in view leaves the top row alone. Row 6 from top 3 needs only one step, to 4,
    // 5 and 6; a row above the view becomes the top row.
    for (const auto& r : rows) {
        EXPECT_EQ(shape.topRowShowing(r.row, r.topRow, height), r.shown) << r.row;
    }
    EXPECT_EQ(shape.offsetShowing(2, 0, 25), 32);  // wider than the view: its left edge
    // Column 2 ends at 32 + 30 = 62, without its line, and 62 - 40 = 22.
    EXPECT_EQ(shape.offsetShowing(2, 0, 40), 22);  // its right edge at the view's
    EXPECT_EQ(shape.offsetShowing(1, 0, 40), 0);
    EXPECT_EQ(shape.offsetShowing(1, 20, 40), 11);
    EXPECT_EQ(shape.offsetShowing(2, 0, 50), 12);
}

TEST(GridNavigationTest, KeysMoveTheCurrentCell) {
    const GridShape shape = threeColumns();
    const struct {
        GridKey key;
        bool shift, ctrl;
        Point from, to;
        bool keepAnchor;
    } cases[] = {
        {GridKey::Down, false, false, {1, 5}, {1, 6}, false},
        {GridKey::Up, false, false, {1, 1}, {1, 1}, false},  // not into the header
        {GridKey::Right, true, false, {2, 5}, {2, 5}, true},
        {GridKey::PageDown, false, false, {0, 5}, {0, 9}, false},
        {GridKey::PageUp, true, false, {0, 5}, {0, 1}, true},
        {GridKey::Home, false, false, {2, 5}, {0, 5}, false},
        {GridKey::Home, false, true, {2, 5}, {0, 1}, false},
        {GridKey::End, true, true, {0, 5}, {2, 9}, true},
        {GridKey::Tab, true, false, {2, 5}, {0, 6}, false},  // Shift does not extend with Tab
        {GridKey::Tab, false, false, {2, 9}, {2, 9}, false},
        {GridKey::Backtab, false, false, {0, 5}, {2, 4}, false},
        {GridKey::Backtab, false, false, {0, 1}, {0, 1}, false},
    };
    for (const auto& c : cases) {
        // The last argument is the page length: Page Down from row 5 gives 5 + 4 = 9. Tab and
        // Backtab wrap between rows but stop at the first and last cells. Shift keeps the anchor
        // even when the cell can't move, as with Right in the last column.
        const GridMove move = navigate(shape, c.key, c.shift, c.ctrl, c.from, 4);
        EXPECT_EQ(move.target, c.to) << static_cast<int>(c.key) << " from " << c.from.y;
        EXPECT_EQ(move.keepAnchor, c.keepAnchor) << static_cast<int>(c.key);
    }
}

// Columns play no part. Spans include both ends and come in ascending order, whichever selection
// is the old one. Touching or overlapping spans merge, while rows lying between separate ones,
// such as 6 to 8, are left out.
TEST(GridRepaintTest, RowsOfTheOldAndTheNewSelection) {
    using Spans = std::vector<std::pair<int, int>>;
    EXPECT_EQ(repaintedRows({0, 5, 0, 5}, {0, 9, 0, 9}), (Spans{{5, 5}, {9, 9}}));
    EXPECT_EQ(repaintedRows({0, 9, 0, 9}, {0, 5, 0, 5}), (Spans{{5, 5}, {9, 9}}));
    EXPECT_EQ(repaintedRows({0, 5, 0, 5}, {0, 6, 0, 6}), (Spans{{5, 6}}));
    EXPECT_EQ(repaintedRows({0, 5, 2, 8}, {1, 6, 1, 7}), (Spans{{5, 8}}));
    EXPECT_EQ(repaintedRows({0, 1, 5, 256}, {3, 40, 3, 40}), (Spans{{1, 256}}));
}

}  // namespace
}  // namespace garbolin::core
