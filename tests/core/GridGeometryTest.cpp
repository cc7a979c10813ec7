// SPDX-License-Identifier: GPL-3.0-or-later
// The grid's rectangles of cells.

#include <gtest/gtest.h>

#include "core/Geometry.h"

namespace garbolin::core {
namespace {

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
