// SPDX-License-Identifier: GPL-3.0-or-later
#include "GridGeometry.h"

#include <algorithm>
#include <cstdlib>

namespace garbolin::core {

// Maps between the cells of a scrolled grid and viewport pixels, and works out where keys move and
// which rows to repaint. Columns go through content x, which is viewport x plus the horizontal
// offset. Rows go through bands of step() pixels: band 0 is the header, which stays put, and
// topRow fills band 1. The scroll position comes in as arguments and new values go back as
// results, so nothing here is stored.
int GridShape::columnLeft(int column) const {
    int x = 0;
    for (int c = 0; c < column && c < columns(); ++c) {
        x += widths[static_cast<std::size_t>(c)] + lineWidth;
    }
    return x;
}

int GridShape::width(int column) const {
    return column >= 0 && column < columns() ? widths[static_cast<std::size_t>(column)] : 0;
}

int GridShape::visibleRows(int viewportHeight) const {
    // One step goes to the header and a partly shown row doesn't count: with step 24, height 250
    // gives 226 / 24 = 9. The step must not be zero.
    return std::max(1, (viewportHeight - step()) / step());
}

int GridShape::lastTopRow(int viewportHeight) const {
    return std::max(1, rows - visibleRows(viewportHeight));
}

Rect GridShape::cellRect(int column, int row, int topRow, int leftOffset) const {
    const int y = row == 0 ? 0 : (row - topRow + 1) * step();
    return {columnLeft(column) - leftOffset, y, width(column), rowHeight};
}

std::optional<Point> GridShape::cellAt(Point point, int topRow, int leftOffset) const {
    if (point.y < 0 || point.x < 0) {
        return std::nullopt;
    }
    const int band = point.y / step();
    // The inverse of cellRect: with step 24 and topRow 10, y = 50 is band 2, so row 11.
    const int row = band == 0 ? 0 : topRow + band - 1;
    if (row >= rows) {
        return std::nullopt;
    }
    const int x = point.x + leftOffset;
    for (int c = 0; c < columns(); ++c) {
        const int left = columnLeft(c);
        if (x >= left && x < left + width(c) + lineWidth) {
            return Point{c, row};
        }
    }
    return std::nullopt;
}

int GridShape::resizeHandleAt(Point point, int leftOffset, int grip) const {
    if (point.y < 0 || point.y >= step()) {
        return -1;
    }
    const int x = point.x + leftOffset;
    for (int c = 0; c < columns(); ++c) {
        // Where two lines lie within the grip, the left column wins.
        if (std::abs(x - (columnLeft(c) + width(c))) <= grip) {
            return c;
        }
    }
    return -1;
}

int GridShape::topRowShowing(int row, int topRow, int viewportHeight) const {
    const int shown = visibleRows(viewportHeight);
    if (row < topRow) {
        topRow = row;
    } else if (row >= topRow + shown) {
        // Makes the row the last in view: with 9 shown, row 20 from topRow 10 gives 12.
        topRow = row - shown + 1;
    }
    return std::clamp(topRow, 1, lastTopRow(viewportHeight));
}

int GridShape::offsetShowing(int column, int leftOffset, int viewportWidth) const {
    const int left = columnLeft(column);
    const int right = left + width(column);
    if (left < leftOffset) {
        return left;
    }
    if (right > leftOffset + viewportWidth) {
        // Aligning the right edge would push the left edge of a column wider than the viewport out
        // of view, so left wins there.
        return std::min(left, right - viewportWidth);
    }
    return leftOffset;
}

Point GridShape::clamp(Point cell) const {
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // forbids.
    return {std::clamp(cell.x, 0, std::max(0, columns() - 1)),
            std::clamp(cell.y, 1, std::max(1, rows - 1))};
}

GridMove navigate(const GridShape& shape, GridKey key, bool shift, bool ctrl, Point current,
                  int visibleRows) {
    // The target may leave the grid until the final clamp: PageUp by 9 from row 3 gives -6 and
    // ends at row 1.
    Point target = current;
    bool keepAnchor = shift;
    const int lastColumn = shape.columns() - 1;
    const int lastRow = shape.rows - 1;
    switch (key) {
        case GridKey::Up:
            target.y -= 1;
            break;
        case GridKey::Down:
            target.y += 1;
            break;
        case GridKey::Left:
            target.x -= 1;
            break;
        case GridKey::Right:
            target.x += 1;
            break;
        case GridKey::PageUp:
            target.y -= visibleRows;
            break;
        case GridKey::PageDown:
            target.y += visibleRows;
            break;
        case GridKey::Home:
            target.x = 0;
            if (ctrl) {
                target.y = 1;
            }
            break;
        case GridKey::End:
            target.x = lastColumn;
            if (ctrl) {
                target.y = lastRow;
            }
            break;
        case GridKey::Tab:
            keepAnchor = false;
            if (target.x < lastColumn) {
                target.x += 1;
            } else if (target.y < lastRow) {
                target = {0, target.y + 1};
            }
            break;
        case GridKey::Backtab:
            keepAnchor = false;
            if (target.x > 0) {
                target.x -= 1;
            } else if (target.y > 1) {
                target = {lastColumn, target.y - 1};
            }
            break;
    }
    return {shape.clamp(target), keepAnchor};
}

std::vector<std::pair<int, int>> repaintedRows(const GridRect& before, const GridRect& after) {
    const GridRect& first = before.top <= after.top ? before : after;
    const GridRect& second = before.top <= after.top ? after : before;
    // The + 1 also joins spans that merely touch: rows 2 to 4 and 5 to 7 become 2 to 7, while 2 to
    // 4 and 6 to 7 stay apart and leave row 5 out.
    if (second.top <= first.bottom + 1) {
        return {{first.top, std::max(first.bottom, second.bottom)}};
    }
    return {{first.top, first.bottom}, {second.top, second.bottom}};
}

}  // namespace garbolin::core
