// SPDX-License-Identifier: GPL-3.0-or-later
// The one store of the table's cells.

#include <gtest/gtest.h>

#include "core/TableCells.h"

namespace garbolin::core {
namespace {

// Follows one TableCells store through its life: header and plain rows set, a second set of rows
// with dead-key sequences shown and hidden, then the plain rows replaced. The helper writes the
// code in column 0 and one given text in column 2, so a cell that is read back tells which row and
// which set it came from. The test's steps build on the state left by those before.
std::vector<TableRow> rowsWithKeys(const std::string& key) {
    std::vector<TableRow> rows(256);
    for (std::size_t code = 0; code < rows.size(); ++code) {
        rows[code] = {std::to_string(code), "c", key, "h", "b", "o"};
    }
    return rows;
}

TEST(TableCellsTest, HeaderRowsAndDeadKeyRowsByGridPosition) {
    TableCells cells;
    cells.setHeader({"A", "B", "C", "D", "E", "F"});
    cells.setRows(rowsWithKeys(""));
    EXPECT_EQ(cells.at(2, 0), "C");
    EXPECT_EQ(cells.codeCell(2, 0), "");  // the header is no code's cell
    EXPECT_EQ(cells.at(0, 1), "0");
    EXPECT_EQ(cells.at(0, 256), "255");
    for (const auto& [column, row] : {std::pair{-1, 1}, {6, 1}, {0, 257}, {0, -1}}) {
        EXPECT_EQ(cells.at(column, row), "") << column << "," << row;
    }

    cells.showDeadKeyRows(true);  // none made yet
    EXPECT_FALSE(cells.deadKeyRowsShown());
    cells.setDeadKeyRows(rowsWithKeys("´, A"));
    cells.showDeadKeyRows(true);
    EXPECT_TRUE(cells.deadKeyRowsShown());
    EXPECT_EQ(cells.at(2, 10), "´, A");
    // Grid row 10 is code 9, so this is the cell just read, still empty in the plain set while the
    // other set is shown.
    EXPECT_EQ(cells.plainRows()[9][2], "");
    cells.showDeadKeyRows(false);
    EXPECT_EQ(cells.at(2, 10), "");

    cells.setDeadKeyRows(rowsWithKeys("x"));
    cells.showDeadKeyRows(true);
    cells.setRows(rowsWithKeys("new"));  // new rows: their sequences are made anew
    EXPECT_FALSE(cells.hasDeadKeyRows());
    EXPECT_EQ(cells.at(2, 10), "new");
}

}  // namespace
}  // namespace garbolin::core
