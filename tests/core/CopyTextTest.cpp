// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/CopyText.h"

#include <gtest/gtest.h>

#include "FakeServices.h"
#include "TextLines.h"
#include "core/TableGeometry.h"
#include "core/TableRows.h"

namespace garbolin::core {
namespace {

// The table of a Spanish layout, read as the grid reads its cells.
class CopyTextTest : public ::testing::Test {
  protected:
    CopyTextTest() {
        testing::FakeServices services = testing::spanishFake();
        // A key text of 9 characters or more: Shift+AltGr+3 for "§".
        services.addKey(0xA7, '3', kShiftBit | kCtrlBit | kAltBit, 0x04, "3");
        rows_ = buildTableRows(services, true);
    }

    std::string copy(const GridRect& selection) const {
        return buildCopyText(selection, [this](int column, int row) -> const std::string& {
            EXPECT_GE(row, kFirstCodeRow);
            EXPECT_LE(row, kLastCodeRow);
            EXPECT_GE(column, 0);
            EXPECT_LT(column, kTableColumns);
            return rows_[codeOfRow(row)][static_cast<std::size_t>(column)];
        });
    }

    std::vector<TableRow> rows_;
};

TEST_F(CopyTextTest, WarningWhenControlRowAndCharacterColumnAreSelected) {
    const struct {
        GridRect selection;
        bool warns;
    } cases[] = {
        {{0, 1, 5, 3}, true},
        {{1, 32, 1, 32}, true},
        {{0, 32, 1, 40}, true},
        {{1, 1, 1, 1}, true},
        {{0, 1, 0, 1}, false},
        {{2, 1, 5, 3}, false},
        {{0, 33, 5, 160}, false},
        {{0, 66, 5, 66}, false},
        {{0, 1, 0, 256}, false},
        {normalized(kSelectAllCorners), true},
        {kSelectAllCorners, true},
        {normalized(kSelectPrintablesCorners), false},
        {kSelectPrintablesCorners, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(copyNeedsWarning(c.selection), c.warns)
            << c.selection.left << "," << c.selection.top << "," << c.selection.right << ","
            << c.selection.bottom;
    }
    EXPECT_EQ(kCopyWarning.pick(true).caption, "Araca...");
    EXPECT_EQ(kCopyWarning.pick(false).caption, "Warning");
}

TEST_F(CopyTextTest, CopiedText) {
    const std::string nul(kNullCharacterLine);
    const struct {
        GridRect selection;
        std::string text;
    } cases[] = {
        // Rows 1 to 3, all columns: the null-character line, then Ctrl+A and Ctrl+B.
        {{0, 1, 5, 3},
         nul + " 0001\t\x01\tCtrl+ A\t\t01\t0000 0001\t1\t\r\n" +
             " 0002\t\x02\tCtrl+ B\t\t02\t0000 0010\t2\t\r\n"},
        // "Mayús+ A" is 8 characters (9 bytes): it gets its second tab.
        {{0, 66, 5, 66}, " 0065\tA\tMayús+ A\t\t41\t0100 0001\t101\t\r\n"},
        {{0, 1, 0, 1}, nul},
        {{2, 1, 5, 1}, nul},
        {{3, 1, 3, 3}, nul + "01\t\r\n02\t\r\n"},
        {{2, 4, 2, 4}, "Ctrl+ C\t\t\r\n"},
        // A first key text of at most one character gets no second tab;
        // later short ones do.
        {{2, 98, 2, 99}, "A\t\r\nB\t\t\r\n"},
        {{2, 130, 2, 131}, "\t\r\n\t\t\r\n"},
        {{2, 35, 2, 35}, "Mayús+ 2\t\t\r\n"},
        // 9 characters or more: one tab only.
        {{2, 0xA8, 2, 0xA8}, "Mayús+ AltGr+ 3\t\r\n"},
        // After a first column, even an empty key text is past two characters.
        {{1, 130, 2, 130}, "\xC2\x81\t\t\t\r\n"},
        // Corners in either order, and the header row never read.
        {{5, 66, 0, 66}, " 0065\tA\tMayús+ A\t\t41\t0100 0001\t101\t\r\n"},
        {{3, 0, 3, 2}, nul + "01\t\r\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(copy(c.selection), c.text) << c.selection.left << "," << c.selection.top << ","
                                             << c.selection.right << "," << c.selection.bottom;
    }
}

TEST_F(CopyTextTest, SelectAllAndPrintables) {
    const std::string all = copy(normalized(kSelectAllCorners));
    EXPECT_EQ(all.find('\0'), std::string::npos);
    const auto allLines = testing::linesOf(all);
    ASSERT_EQ(allLines.size(), 256u);
    EXPECT_EQ(allLines[0] + "\r\n", kNullCharacterLine);
    EXPECT_EQ(allLines[65].substr(0, 7), " 0065\tA");
    for (std::size_t i = 1; i < allLines.size(); ++i) {
        EXPECT_TRUE(allLines[i].ends_with('\t')) << i;
    }

    const auto printable = testing::linesOf(copy(normalized(kSelectPrintablesCorners)));
    ASSERT_EQ(printable.size(), 224u);
    EXPECT_EQ(printable.front().substr(0, 8), " 0032\t \t");
    EXPECT_EQ(printable.back().substr(0, 5), " 0255");
}

}  // namespace
// Copy character: the character cells alone, whatever columns are
// selected, without the null row and the control characters (C0, DEL, and
// the C1 controls that stand in for the bytes Windows-1252 leaves undefined).
TEST_F(CopyTextTest, CharacterCopyTakesTheCharactersAlone) {
    const struct {
        GridRect selection;
        std::string text;
    } cases[] = {
        {{1, 66, 1, 66}, "A"},
        {{0, 66, 5, 66}, "A"},
        {{3, 68, 0, 66}, "ABC"},
        {{0, 1, 5, 34}, " !"},
        {{1, 1, 1, 1}, ""},
        {{1, 2, 5, 32}, ""},
        {{1, 127, 1, 131}, "~\xE2\x82\xAC\xE2\x80\x9A"},
        {{1, 256, 1, 256}, "\xC3\xBF"},
    };
    for (const auto& c : cases) {
        const std::string text =
            buildCharacterCopyText(c.selection, [this](int column, int row) -> const std::string& {
                EXPECT_EQ(column, kCharacterColumn);
                return rows_[codeOfRow(row)][kCharacterColumn];
            });
        EXPECT_EQ(text, c.text) << c.selection.left << "," << c.selection.top << ","
                                << c.selection.right << "," << c.selection.bottom;
    }
}

// The bytes a code page leaves undefined (Windows-1253's 0xD2, say) come
// as private-use characters, which Copy character leaves out too; the
// characters just outside that range stay.
TEST(CharacterCopy, LeavesOutTheCodePagesUndefinedBytes) {
    const std::string cells[] = {
        "\xCE\x91",      // U+0391, Α
        "\xEF\x9F\x92",  // U+F7D2, the undefined 0xD2
        "\xEE\x80\x80",  // U+E000, the first private-use character
        "\xEF\xA3\xBF",  // U+F8FF, the last
        "\xEF\xA4\x80",  // U+F900, a CJK compatibility ideograph
        "\xED\x9F\xBB",  // U+D7FB, a Hangul letter
    };
    const std::string text = buildCharacterCopyText(
        {kCharacterColumn, 100, kCharacterColumn, 105},
        [&](int, int row) -> const std::string& { return cells[row - 100]; });
    EXPECT_EQ(text, "\xCE\x91\xEF\xA4\x80\xED\x9F\xBB");
}

}  // namespace garbolin::core
