// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace garbolin::core {

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    int width = 0;
    int height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

// A window's outer frame in screen pixels.
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

// A rectangle of grid cells, all four inclusive: columns Left..Right,
// rows Top..Bottom, with Left <= Right and Top <= Bottom.
struct GridRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    // Whether the cell at (column, row) lies in the rectangle.
    constexpr bool contains(int column, int row) const {
        return column >= left && column <= right && row >= top && row <= bottom;
    }
    friend bool operator==(const GridRect&, const GridRect&) = default;
};

// The smallest rectangle that holds both corners of a rectangle given as
// anchor (left, top) and current cell (right, bottom), in either order.
constexpr GridRect normalized(const GridRect& corners) {
    return {corners.left < corners.right ? corners.left : corners.right,
            corners.top < corners.bottom ? corners.top : corners.bottom,
            corners.left < corners.right ? corners.right : corners.left,
            corners.top < corners.bottom ? corners.bottom : corners.top};
}

}  // namespace garbolin::core
