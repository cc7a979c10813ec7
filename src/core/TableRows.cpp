// SPDX-License-Identifier: GPL-3.0-or-later
#include "TableRows.h"

#include "KeyColumn.h"
#include "TableGeometry.h"
#include "Utf8.h"
#include "base/Bilingual.h"
#include "base/Utf8Encoding.h"

namespace garbolin::core {

// Produces the header and the 256 code rows of the character table. buildTableRows passes each
// code through the cell functions and stores the results by the column constants, and the header
// texts must keep that same column order. The key and character cells ask the system services; the
// number cells depend on the code alone.
std::array<std::string_view, 6> tableHeader(bool spanishUi) {
    static constexpr std::array<Bilingual, 6> kHeader = {{
        {"Alt + ...", "Alt + ..."},
        {"Carácter", "Character"},
        {"Teclas", "Key"},
        {"Hex.", "Hex."},
        {"Bin.", "Bin."},
        {"Oct.", "Oct."},
    }};
    std::array<std::string_view, 6> header;
    for (std::size_t i = 0; i < header.size(); ++i) {
        header[i] = kHeader[i].pick(spanishUi);
    }
    return header;
}

std::string decimalCell(std::uint8_t code) {
    std::string cell = " 0000";
    unsigned value = code;
    // Digits overwrite the zeros from the right: 65 gives " 0065". Code 0 skips the loop and keeps
    // " 0000"; 255 needs three digits, so the leading space always survives.
    for (std::size_t i = cell.size(); value != 0; --i) {
        cell[i - 1] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    return cell;
}

std::string hexCell(std::uint8_t code) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    return {kDigits[code >> 4], kDigits[code & 0xF]};
}

std::string binaryCell(std::uint8_t code) {
    std::string cell;
    cell.reserve(9);
    for (int bit = 7; bit >= 0; --bit) {
        cell += ((code >> bit) & 1) != 0 ? '1' : '0';
        // Bits 7 to 4 are out by now, so the space splits the halves: 65 gives "0100 0001".
        if (bit == 4) {
            cell += ' ';
        }
    }
    return cell;
}

std::string octalCell(std::uint8_t code) {
    std::string cell;
    unsigned value = code;
    // The test comes last so that code 0 still yields "0". For 65 the remainders 1, 0, 1 go in at
    // the front and give "101".
    do {
        cell.insert(cell.begin(), static_cast<char>('0' + value % 8));
        value /= 8;
    } while (value != 0);
    return cell;
}

std::string characterCell(std::uint8_t code, const SystemServices& services) {
    if (code == 0) {
        // Length given explicitly, since a string made from a plain "\0" literal would be empty.
        return std::string(1, '\0');
    }
    std::string character = services.ansiToUtf8(code);
    if (character.empty()) {
        // A byte the code page leaves undefined still fills its cell with
        // exactly one character: the C1 control or Latin-1 letter of that value.
        character = utf8Encode(code);
    }
    return character;
}

std::vector<TableRow> buildTableRows(const SystemServices& services, bool spanishUi) {
    std::vector<TableRow> rows(kLastCodeRow);
    // The counter is wider than the code: an 8-bit one would wrap from 255 to 0 and the loop would
    // never end.
    for (unsigned c = 0; c < 256; ++c) {
        const auto code = static_cast<std::uint8_t>(c);
        TableRow& row = rows[c];
        row[kDecimalColumn] = decimalCell(code);
        row[kCharacterColumn] = characterCell(code, services);
        row[kHexColumn] = hexCell(code);
        row[kBinaryColumn] = binaryCell(code);
        row[kOctalColumn] = octalCell(code);
        row[kKeyColumn] = keyText(code, services, spanishUi);
    }
    return rows;
}

}  // namespace garbolin::core
