// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/VirtualKeys.h"

#include <gtest/gtest.h>

#include <set>

namespace garbolin::core {
namespace {

// Checks the descriptions of virtual key codes in Spanish and English and the status message built
// from them. Chosen codes are compared with full texts, then a sweep over 0 to 255 checks which
// codes have a description and that it starts with the code's own digits. This constant is the
// answer for a code without a row. It is the same Spanish text in both languages, tab included, so
// a missing row can be told from one that says "Undefined".
constexpr std::string_view kDefault = "\tIndefinida";

TEST(VirtualKeys, Descriptions) {
    // The texts are uneven and are compared as they are: 80 to 87 carry an "H", 0A and 0E use
    // blanks instead of a tab, and the English rows for A0, A5 and E5 show no code. Codes above
    // 0xFF must not be cut to a byte: 0x141 gives the default, not the row of 0x41.
    const struct {
        unsigned code;
        const char* spanish;
        const char* english;
    } cases[] = {
        {0x01, "01\tLeft mouse button ", "01\tLeft mouse button "},
        {0x03, "03\tControl-break processing", "03\tControl+Break"},
        {0x0A, "0A    Indefinida", "0A    Undefined"},
        {0x0E, "0E    Indefinida", "0E    Undefined"},
        {0x0F, "0F\tIndefinida", "0F\tUndefined"},
        {0x10, "10\tMayúscula", "10\tShift key"},
        {0x2A, "2A\tDefinida por el fabricante", "2A\tOEM defined"},
        {0x30, "30\t0", "30\t0"},
        {0x39, "39\t9", "39\t9"},
        {0x41, "41\tA", "41\tA"},
        {0x5A, "5A\tZ", "5A\tZ"},
        {0x60, "60\t0 (Teclado numérico)", "60\t0 key (numeric keypad)"},
        {0x69, "69\t9 (Teclado numérico)", "69\t9 key (numeric keypad)"},
        {0x6F, "6F\tDividir", "6F\tDivide key (numeric keypad)"},
        {0x70, "70\tF1", "70\tF1"},
        {0x7F, "7F\tF16", "7F\tF16"},
        {0x80, "80H\tF17", "80H\tF17"},
        {0x87, "87H\tF24", "87H\tF24"},
        {0xA0, "\tIndefinida", "\tLeft Shift key"},
        {0xA5, "\tIndefinida", "\tRight Alt key"},
        {0xBA, "BA\tDefinida por el fabricante", "BA\tOEM defined"},
        {0xC0, "C0\tDefinida por el fabricante", "C0\tOEM defined"},
        {0xE4, "E4\tDefinida por el fabricante", "E4\tOEM defined"},
        {0xE5, "\tIndefinida", "Process key"},
        {0xF5, "F5\tDefinida por el fabricante", "F5\tOEM defined"},
        {0xFE, "FE\tBorrar", "FE\tClear key"},
        {0xAD, "\tIndefinida", "\tIndefinida"},
        {0xEC, "\tIndefinida", "\tIndefinida"},
        {0xFF, "\tIndefinida", "\tIndefinida"},
        {0x100, "\tIndefinida", "\tIndefinida"},
        {0x141, "\tIndefinida", "\tIndefinida"},
        {0xFFFF, "\tIndefinida", "\tIndefinida"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(keyDescription(c.code, true), c.spanish) << std::hex << c.code;
        EXPECT_EQ(keyDescription(c.code, false), c.english) << std::hex << c.code;
    }
}

// Which codes have rows, and that every row names its own code.
TEST(VirtualKeys, EveryCodeHasTheRightRowOrNone) {
    // Codes with no row in either language; the ranges below are added to it, both ends included.
    std::set<unsigned> withoutRow = {0x00, 0x02, 0x5E, 0x5F, 0xE7, 0xE8, 0xFF};
    const std::pair<unsigned, unsigned> ranges[] = {
        {0x04, 0x07}, {0x16, 0x1A}, {0x1C, 0x1F}, {0x3A, 0x40}, {0x88, 0x8F},
        {0x92, 0x9F}, {0xA6, 0xB9}, {0xC1, 0xDA}, {0xEB, 0xEF},
    };
    for (const auto& [first, last] : ranges) {
        for (unsigned code = first; code <= last; ++code) {
            withoutRow.insert(code);
        }
    }
    // These have a row in English and give the default in Spanish. Their English text does not
    // begin with the code, so the digit check further down skips them.
    const std::set<unsigned> englishOnly = {0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xE5};
    static constexpr char kHex[] = "0123456789ABCDEF";

    for (unsigned code = 0; code < 256; ++code) {
        const bool none = withoutRow.count(code) != 0;
        const bool english = englishOnly.count(code) != 0;
        for (const bool spanishUi : {true, false}) {
            const std::string_view row = keyDescription(code, spanishUi);
            const bool hasRow = !none && !(spanishUi && english);
            // Adds the code and the language to any failure in this pass, as the checks inside do
            // not print them.
            SCOPED_TRACE(::testing::Message() << std::hex << code << (spanishUi ? " es" : " en"));
            if (!hasRow) {
                EXPECT_EQ(row, kDefault);
                // The default text holds no code, so there are no digits to compare.
                continue;
            }
            EXPECT_NE(row, kDefault);
            if (!english) {
                // The two hexadecimal digits, high half first: 0x5A gives kHex[5] and kHex[10],
                // "5A".
                const std::string hh{kHex[code >> 4], kHex[code & 0xF]};
                EXPECT_EQ(row.substr(0, 2), hh);
                // The code is followed by a tab, or "H" and a tab for F17 to
                // F24, or four blanks for three rows.
                const std::string_view rest = row.substr(2);
                // For 0x0A the rest after the digits is four blanks and the name; for 0x80 it is
                // "H", a tab and "F17"; elsewhere one tab comes first. The length compared below
                // follows the same choice.
                const bool fourBlanks = code == 0x0A || code == 0x0B || code == 0x0E;
                const bool withH = code >= 0x80 && code <= 0x87;
                EXPECT_EQ(rest.substr(0, fourBlanks ? 4
                                         : withH    ? 2
                                                    : 1),
                          fourBlanks ? "    "
                          : withH    ? "H\t"
                                     : "\t");
            }
        }
    }
}

TEST(VirtualKeys, KeyDownMessage) {
    // The message is a prefix in the interface language followed by the description unchanged, its
    // tab included.
    EXPECT_EQ(keyDownMessage(0x10, true), "Tecla Virtual: [Hex] 10\tMayúscula");
    EXPECT_EQ(keyDownMessage(0x32, true), "Tecla Virtual: [Hex] 32\t2");
    EXPECT_EQ(keyDownMessage(0x10, false), "Virtual key code: [Hex] 10\tShift key");
    // This row has no code of its own, so the message shows no digits after "[Hex]".
    EXPECT_EQ(keyDownMessage(0xE5, false), "Virtual key code: [Hex] Process key");
    EXPECT_EQ(keyDownMessage(0xEC, false), "Virtual key code: [Hex] \tIndefinida");
    // The Spanish interface gives the default for a code that only English describes.
    EXPECT_EQ(keyDownMessage(0xA0, true), "Tecla Virtual: [Hex] \tIndefinida");
}

}  // namespace
}  // namespace garbolin::core
