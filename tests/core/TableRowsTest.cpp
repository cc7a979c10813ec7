// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/TableRows.h"

#include <gtest/gtest.h>

#include "FakeServices.h"
#include "core/TableGeometry.h"
#include "core/Utf8.h"

namespace garbolin::core {
namespace {

// Checks how the table's text is built, from the header and the single cells up to all 256 rows.
// The cell functions are first compared with literal text; the test of whole rows then uses them
// as its measure, so that it checks only order, columns and key texts. The fakes supply the byte
// conversion and the keyboard on which the character and key cells depend.
TEST(TableRows, HeaderByLanguage) {
    const auto spanish = tableHeader(true);
    const auto english = tableHeader(false);
    EXPECT_EQ(spanish[0], "Alt + ...");
    EXPECT_EQ(english[0], "Alt + ...");
    EXPECT_EQ(spanish[1], "Carácter");
    EXPECT_EQ(english[1], "Character");
    EXPECT_EQ(spanish[2], "Teclas");
    EXPECT_EQ(english[2], "Key");
    for (int column = 3; column < 6; ++column) {
        EXPECT_EQ(spanish[column], english[column]);
    }
}

TEST(TableRows, NumberCells) {
    // Decimal is a blank and four digits, hexadecimal two digits, binary two groups of four, and
    // octal has no padding. For 171 that gives " 0171", "AB" from 10 and 11, "1010 1011", and
    // "253" because 2*64 + 5*8 + 3 = 171.
    const struct {
        int code;
        const char* decimal;
        const char* hex;
        const char* binary;
        const char* octal;
    } cases[] = {
        {0, " 0000", "00", "0000 0000", "0"},     {3, " 0003", "03", "0000 0011", "3"},
        {7, " 0007", "07", "0000 0111", "7"},     {8, " 0008", "08", "0000 1000", "10"},
        {10, " 0010", "0A", "0000 1010", "12"},   {32, " 0032", "20", "0010 0000", "40"},
        {63, " 0063", "3F", "0011 1111", "77"},   {64, " 0064", "40", "0100 0000", "100"},
        {65, " 0065", "41", "0100 0001", "101"},  {127, " 0127", "7F", "0111 1111", "177"},
        {128, " 0128", "80", "1000 0000", "200"}, {171, " 0171", "AB", "1010 1011", "253"},
        {255, " 0255", "FF", "1111 1111", "377"},
    };
    for (const auto& c : cases) {
        const auto code = static_cast<std::uint8_t>(c.code);
        EXPECT_EQ(decimalCell(code), c.decimal) << c.code;
        EXPECT_EQ(hexCell(code), c.hex) << c.code;
        EXPECT_EQ(binaryCell(code), c.binary) << c.code;
        EXPECT_EQ(octalCell(code), c.octal) << c.code;
    }
}

TEST(TableRows, CharacterCellIsExactlyOneCharacter) {
    const testing::FakeServices services;
    // Code 0 must give a string holding one zero byte. Comparing with "" or "\0" as a literal
    // would expect an empty string, since the literal ends at its first zero.
    EXPECT_EQ(characterCell(0, services), std::string(1, '\0'));
    EXPECT_EQ(characterCell(32, services), " ");
    EXPECT_EQ(characterCell(65, services), "A");
    EXPECT_EQ(characterCell(128, services), "€");
    EXPECT_EQ(characterCell(255, services), "ÿ");
    for (int c = 0; c < 256; ++c) {
        // Characters are counted here, not bytes: the euro sign takes three bytes and still counts
        // as one.
        EXPECT_EQ(utf8Length(characterCell(static_cast<std::uint8_t>(c), services)), 1u) << c;
    }
}

// A code page conversion that gives nothing for a byte it does not define.
class GappyServices : public testing::FakeServices {
  public:
    // Leaves a gap at 0x81 alone; other bytes keep the conversion of the base fake.
    std::string ansiToUtf8(std::uint8_t byte) const override {
        return byte == 0x81 ? std::string() : FakeServices::ansiToUtf8(byte);
    }
};

TEST(TableRows, UndefinedByteStillFillsItsCell) {
    const GappyServices services;
    // With no conversion the cell falls back to the code point of the same value: U+0081, which is
    // C2 81 in UTF-8.
    EXPECT_EQ(characterCell(0x81, services), "\xC2\x81");
}

TEST(TableRows, AllRowsAreBuiltInCodeOrderWithTheirKeys) {
    const testing::FakeServices services = testing::spanishFake();
    const auto rows = buildTableRows(services, true);
    // Stops the test on a wrong count, since the loop below indexes all 256 rows.
    ASSERT_EQ(rows.size(), 256u);
    for (int c = 0; c < 256; ++c) {
        const auto code = static_cast<std::uint8_t>(c);
        const TableRow& row = rows[code];
        EXPECT_EQ(row[kDecimalColumn], decimalCell(code));
        EXPECT_EQ(row[kCharacterColumn], characterCell(code, services));
        EXPECT_EQ(row[kHexColumn], hexCell(code));
        EXPECT_EQ(row[kBinaryColumn], binaryCell(code));
        EXPECT_EQ(row[kOctalColumn], octalCell(code));
    }
    EXPECT_EQ(rows[3][kKeyColumn], "Ctrl+ C");
    EXPECT_EQ(rows['"'][kKeyColumn], "Mayús+ 2");
    EXPECT_EQ(rows['@'][kKeyColumn], "AltGr+ 2");
    // A character that no key of this keyboard gives has an empty key cell.
    EXPECT_EQ(rows[0x81][kKeyColumn], "");

    // The same keyboard again: the interface language changes the name of Shift, while "Ctrl+ C"
    // stays the same.
    const auto english = buildTableRows(services, false);
    EXPECT_EQ(english['"'][kKeyColumn], "Shift+ 2");
    EXPECT_EQ(english[3][kKeyColumn], "Ctrl+ C");
}

}  // namespace
}  // namespace garbolin::core
