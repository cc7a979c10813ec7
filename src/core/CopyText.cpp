// SPDX-License-Identifier: GPL-3.0-or-later
#include "CopyText.h"

#include <algorithm>

#include "TableGeometry.h"
#include "Utf8.h"

namespace garbolin::core {

namespace {

// Key texts shorter than this get a second tab, so that the columns after
// them line up.
constexpr std::size_t kShortKeyText = 9;
constexpr std::size_t kSecondTabAfterLength = 2;

// The selection as the grid can hold it: corners in order, inside the
// code rows and the six columns.
GridRect clampedToTable(const GridRect& selection) {
    GridRect rect = normalized(selection);
    rect.left = std::clamp(rect.left, 0, kTableColumns - 1);
    rect.right = std::clamp(rect.right, 0, kTableColumns - 1);
    rect.top = std::clamp(rect.top, kFirstCodeRow, kLastCodeRow);
    rect.bottom = std::clamp(rect.bottom, kFirstCodeRow, kLastCodeRow);
    return rect;
}

// Whether a cell's text starts with a control character: U+0000 to U+001F,
// U+007F, or U+0080 to U+009F (C2 80 to C2 9F in UTF-8).
bool startsWithControlCharacter(std::string_view text) {
    if (text.empty()) {
        return true;
    }
    const auto first = static_cast<unsigned char>(text[0]);
    if (first < 0x20 || first == 0x7F) {
        return true;
    }
    return first == 0xC2 && text.size() > 1 && static_cast<unsigned char>(text[1]) < 0xA0;
}

// Whether a cell's text starts with a private-use character (U+E000 to
// U+F8FF: EE, or EF 80 to EF A3 in UTF-8), which is what both systems give
// for a byte that the code page leaves undefined.
bool startsWithPrivateUseCharacter(std::string_view text) {
    if (text.size() < 3) {
        return false;
    }
    const auto first = static_cast<unsigned char>(text[0]);
    return first == 0xEE || (first == 0xEF && static_cast<unsigned char>(text[1]) <= 0xA3);
}

}  // namespace

bool copyNeedsWarning(const GridRect& selection) {
    const GridRect rect = clampedToTable(selection);
    return rect.top <= kLastControlRow && rect.left < kKeyColumn && rect.right >= kCharacterColumn;
}

std::string buildCopyText(const GridRect& selection, const CellReader& cell) {
    const GridRect rect = clampedToTable(selection);
    std::string text;
    // Characters of `text`; only whether it passed two matters, so it is
    // kept as it grows instead of being recounted.
    std::size_t length = 0;
    int firstRow = rect.top;
    if (rect.top == kFirstCodeRow) {
        // Row 1 holds the zero character, which would cut the text short.
        text = kNullCharacterLine;
        length = utf8Length(text);
        firstRow = kFirstCodeRow + 1;
    }
    for (int row = firstRow; row <= rect.bottom; ++row) {
        for (int column = rect.left; column <= rect.right; ++column) {
            const std::string& value = cell(column, row);
            const std::size_t valueLength = utf8Length(value);
            text += value;
            text += '\t';
            length += valueLength + 1;
            if (column == kKeyColumn && valueLength < kShortKeyText &&
                length > kSecondTabAfterLength) {
                text += '\t';
                ++length;
            }
        }
        text += "\r\n";
        length += 2;
    }
    return text;
}

std::string buildCharacterCopyText(const GridRect& selection, const CellReader& cell) {
    const GridRect rect = clampedToTable(selection);
    std::string text;
    for (int row = rect.top; row <= rect.bottom; ++row) {
        const std::string& character = cell(kCharacterColumn, row);
        if (!startsWithControlCharacter(character) && !startsWithPrivateUseCharacter(character)) {
            text += character;
        }
    }
    return text;
}

}  // namespace garbolin::core
