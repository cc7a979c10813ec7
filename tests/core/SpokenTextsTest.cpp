// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/SpokenTexts.h"

#include <gtest/gtest.h>

namespace garbolin::core {
namespace {

// Checks the short texts made for speech: names of control codes, code points in U+ notation and
// the extent of a grid selection. The functions depend on their arguments alone, so the tests need
// no window and no set-up.
TEST(SpokenTexts, ControlCodeNames) {
    EXPECT_EQ(controlCodeName(0x7F), "DEL (Delete)\tSuprimir");
    EXPECT_EQ(controlCodeName(0x80), "PAD (Padding character)\tCarácter de relleno");
    EXPECT_EQ(controlCodeName(0x85), "NEL (Next line)\tLínea siguiente");
    EXPECT_EQ(controlCodeName(0x9F),
              "APC (Application program command)\tOrden de programa de "
              "aplicación");
    // Neighbours of the covered ranges and a C0 control: an empty result tells the caller that
    // there is no name here.
    for (const char32_t other : {U'\u007E', U'\u00A0', U'\r', U'\u20AC'}) {
        EXPECT_TRUE(controlCodeName(other).empty()) << static_cast<unsigned>(other);
    }
    // Every C1 entry has an abbreviation, an English name and a Spanish one.
    for (char32_t c = 0x80; c <= 0x9F; ++c) {
        const std::string_view entry = controlCodeName(c);
        EXPECT_NE(entry.find(" ("), std::string_view::npos) << entry;
        // The tab parts the English name from the Spanish one, so it has to follow the closing
        // bracket directly.
        EXPECT_NE(entry.find(")\t"), std::string_view::npos) << entry;
    }
}

// At least four hexadecimal digits, padded with zeros, and more only when the value needs them.
TEST(SpokenTexts, CodePoints) {
    EXPECT_EQ(codePointText(0x0), "U+0000");
    EXPECT_EQ(codePointText(0x20AC), "U+20AC");
    EXPECT_EQ(codePointText(0x1F600), "U+1F600");
}

TEST(SpokenTexts, SelectionExtent) {
    // Grid rows are codes plus one.
    const struct {
        // Left, top, right, bottom, with both ends included: {1, 66, 2, 71} gives rows 66 - 1 = 65
        // to 71 - 1 = 70 and 2 - 1 + 1 = 2 columns. A single cell gives no text.
        GridRect selection;
        bool spanish;
        std::string_view text;
    } cases[] = {
        {{1, 66, 1, 66}, false, ""},
        {{1, 66, 2, 71}, false, "rows 65 to 70, 2 columns"},
        {{1, 66, 2, 71}, true, "filas 65 a 70, 2 columnas"},
        {{0, 66, 5, 66}, false, "row 65, 6 columns"},
        {{3, 1, 3, 256}, true, "filas 0 a 255, 1 columna"},
        {{3, 1, 3, 2}, false, "rows 0 to 1, 1 column"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(selectionExtentText(c.selection, c.spanish), c.text) << c.text;
    }
}

}  // namespace
}  // namespace garbolin::core
