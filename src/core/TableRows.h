// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/SystemServices.h"

namespace garbolin::core {

// Header row texts of the six columns.
std::array<std::string_view, 6> tableHeader(bool spanishUi);

// " 0065": a space and the code in four decimal digits.
std::string decimalCell(std::uint8_t code);
// "41": two upper-case hexadecimal digits.
std::string hexCell(std::uint8_t code);
// "0100 0001": eight binary digits with a space in the middle.
std::string binaryCell(std::uint8_t code);
// "101": octal without leading zeros.
std::string octalCell(std::uint8_t code);
// The code's character of the ANSI code page in UTF-8, exactly one
// character; code 0 is a one-character text holding the zero character,
// and a byte the code page does not convert gives the character of the
// same value.
std::string characterCell(std::uint8_t code, const SystemServices& services);

// The six cells of one code's row, the key column included.
using TableRow = std::array<std::string, 6>;

// Rows for codes 0 to 255 (index = code), computed once at start.
std::vector<TableRow> buildTableRows(const SystemServices& services, bool spanishUi);

}  // namespace garbolin::core
