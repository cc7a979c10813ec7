// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "TableGeometry.h"
#include "TableRows.h"

namespace garbolin::core {

// The one store of the table's cells, by grid position: the header in row
// 0, the code's row below it. The grid draws from it, the screen reader
// reads it and the copy commands copy from it. The rows can be shown with
// the dead-key sequences in their empty key cells, made once when first
// needed.
class TableCells {
  public:
    void setHeader(const std::array<std::string_view, kTableColumns>& header);
    void setRows(std::vector<TableRow> rows);
    const std::vector<TableRow>& plainRows() const { return rows_; }

    bool hasDeadKeyRows() const { return !deadKeyRows_.empty(); }
    void setDeadKeyRows(std::vector<TableRow> rows) { deadKeyRows_ = std::move(rows); }
    // Shows the rows with the dead-key sequences (when made) or without.
    void showDeadKeyRows(bool shown) { deadKeyRowsShown_ = shown && hasDeadKeyRows(); }
    bool deadKeyRowsShown() const { return deadKeyRowsShown_; }

    // The cell at a grid position as shown; empty outside the table.
    const std::string& at(int column, int row) const;
    // The same below the header only: the cells of the codes.
    const std::string& codeCell(int column, int row) const;

  private:
    std::array<std::string, kTableColumns> header_;
    std::vector<TableRow> rows_;
    std::vector<TableRow> deadKeyRows_;
    bool deadKeyRowsShown_ = false;
};

}  // namespace garbolin::core
