// SPDX-License-Identifier: GPL-3.0-or-later
#include "TableCells.h"

namespace garbolin::core {

namespace {
// Answers which text stands at a grid position. The header and the rows are stored separately; row
// 0 is served from the header, and the rows below from either the plain or the dead-key set, as a
// flag says. Positions outside get this one shared empty string, since the lookups return
// references.
const std::string kNoCell;
}  // namespace

void TableCells::setHeader(const std::array<std::string_view, kTableColumns>& header) {
    for (std::size_t c = 0; c < header.size(); ++c) {
        header_[c] = std::string(header[c]);
    }
}

void TableCells::setRows(std::vector<TableRow> rows) {
    rows_ = std::move(rows);
    // The dead-key rows belong to the old rows and must go with them. The flag is reset too, or
    // codeCell would read the emptied set and show blank cells.
    deadKeyRows_.clear();
    deadKeyRowsShown_ = false;
}

const std::string& TableCells::at(int column, int row) const {
    if (row == 0 && column >= 0 && column < kTableColumns) {
        return header_[static_cast<std::size_t>(column)];
    }
    return codeCell(column, row);
}

const std::string& TableCells::codeCell(int column, int row) const {
    const std::vector<TableRow>& rows = deadKeyRowsShown_ ? deadKeyRows_ : rows_;
    // Row 0 becomes index -1 and is refused below, so the header is not reachable from here.
    const int index = row - kFirstCodeRow;
    if (column < 0 || column >= kTableColumns || index < 0 ||
        index >= static_cast<int>(rows.size())) {
        return kNoCell;
    }
    return rows[static_cast<std::size_t>(index)][static_cast<std::size_t>(column)];
}

}  // namespace garbolin::core
