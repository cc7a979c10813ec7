// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace garbolin::core {

// The character table: 6 columns, row 0 the header, row r holds code r - 1.
inline constexpr int kTableColumns = 6;
inline constexpr int kTableRows = 257;
inline constexpr int kFirstCodeRow = 1;
inline constexpr int kLastCodeRow = 256;
// Codes 0 to 31 are the control characters; the printable ones follow.
inline constexpr int kLastControlRow = 32;
inline constexpr int kFirstPrintableRow = kLastControlRow + 1;

inline constexpr int kDecimalColumn = 0;
inline constexpr int kCharacterColumn = 1;
inline constexpr int kKeyColumn = 2;
inline constexpr int kHexColumn = 3;
inline constexpr int kBinaryColumn = 4;
inline constexpr int kOctalColumn = 5;

constexpr int rowOfCode(std::uint8_t code) {
    return code + 1;
}
constexpr std::uint8_t codeOfRow(int row) {
    return static_cast<std::uint8_t>(row - 1);
}

}  // namespace garbolin::core
