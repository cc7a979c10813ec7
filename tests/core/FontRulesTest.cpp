// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/FontRules.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "base/SystemServices.h"

namespace garbolin::core {
namespace {

// Exercises the rules behind a list of fonts: the tag taken from a font's type bits, the order of
// the names, the search by name, and the removal of a refused font with the selection that
// follows. The two converters below let cases be written as plain names, going in as entries and
// coming back out for comparison. Entries made from names alone all carry the TrueType tag, so the
// checks on tags start from type bits or font families instead. Each test builds its own lists, so
// the tests share no state.
std::vector<FontEntry> listOf(std::initializer_list<const char*> names) {
    std::vector<FontEntry> list;
    for (const char* name : names) {
        list.push_back({name, kTrueTypeTag});
    }
    return list;
}

std::vector<std::string> namesOf(const std::vector<FontEntry>& list) {
    std::vector<std::string> names;
    for (const FontEntry& e : list) {
        names.push_back(e.name);
    }
    return names;
}

TEST(FontRules, TypeTagTestsRasterFirst) {
    // With both bits set the raster bit wins. Bit 2 is neither of the two tested bits, so it
    // changes nothing: alone it gives the other tag, and with the TrueType bit it gives the
    // TrueType tag.
    const struct {
        unsigned bits;
        int tag;
        FontPicture picture;
    } cases[] = {
        {0, kOtherTag, FontPicture::Other},
        {kRasterFontType, kRasterTag, FontPicture::Raster},
        {kTrueTypeFontType, kTrueTypeTag, FontPicture::TrueType},
        {kRasterFontType | kTrueTypeFontType, kRasterTag, FontPicture::Raster},
        {2, kOtherTag, FontPicture::Other},  // device font
        {2 | kTrueTypeFontType, kTrueTypeTag, FontPicture::TrueType},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fontTypeTag(c.bits), c.tag) << c.bits;
        EXPECT_EQ(fontPictureOfTag(fontTypeTag(c.bits)), c.picture) << c.bits;
    }
    EXPECT_EQ(fontPictureOfTag(0), FontPicture::Other);
}

// The list control adding one family at a time: each after the names that
// compare equal to it.
std::vector<FontEntry> addedOneByOne(const std::vector<FontFamily>& families) {
    std::vector<FontEntry> list;
    for (const FontFamily& f : families) {
        // An upper bound lands after the names that compare equal, so equal names stay in the
        // order they arrived; a lower bound would reverse them. The search needs a sorted list,
        // which each insertion here preserves.
        const auto at = std::upper_bound(
            list.begin(), list.end(), f.faceName,
            [](const std::string& name, const FontEntry& e) { return fontNameLess(name, e.name); });
        list.insert(at, FontEntry{f.faceName, fontTypeTag(f.typeBits)});
    }
    return list;
}

TEST(FontRules, ListKeepsCaseInsensitiveOrder) {
    std::vector<FontFamily> families;
    for (const char* name : {"courier", "Arial", "DejaVu Sans", "arial black", "Zapf", "Éric",
                             "ebrima", "Bitstream", "Arial"}) {
        families.push_back({name, kTrueTypeFontType});
    }
    // The second "Arial" becomes a raster font so that the two equal names can be told apart. It
    // came last, so it must end up at index 1, behind the TrueType one.
    families.back().typeBits = kRasterFontType;
    const std::vector<FontEntry> list = buildFontList(families);
    EXPECT_EQ(namesOf(list),
              (std::vector<std::string>{"Arial", "Arial", "arial black", "Bitstream", "courier",
                                        "DejaVu Sans", "ebrima", "Zapf", "Éric"}));
    // Building the list at once gives what adding one family at a time gives,
    // tags included.
    EXPECT_EQ(list, addedOneByOne(families));
    EXPECT_EQ(list[1].tag, kRasterTag);
    EXPECT_TRUE(fontNameLess("arial", "Arial Black"));
    // Names that differ only in case are less in neither direction, which makes them equal to the
    // sort.
    EXPECT_FALSE(fontNameLess("ARIAL", "arial"));
    EXPECT_FALSE(fontNameLess("arial", "ARIAL"));
}

TEST(FontRules, ExactSearchMatchesWholeNameIgnoringCase) {
    // "Arial Black" stands first so that a search by prefix would stop at 0 instead of 1. Ignoring
    // case also has to cover the accented initial, as "éRIC" finds "Éric".
    const auto list = listOf({"Arial Black", "arial", "Courier", "Éric"});
    EXPECT_EQ(findFontExact(list, kPreferredFontName), 1);
    EXPECT_EQ(findFontExact(list, "ARIAL"), 1);
    EXPECT_EQ(findFontExact(list, "éRIC"), 3);
    EXPECT_EQ(findFontExact(list, "Aria"), -1);
    EXPECT_EQ(findFontExact(list, "Arial "), -1);
    EXPECT_EQ(findFontExact(listOf({"Arial Black"}), "Arial"), -1);
    EXPECT_EQ(findFontExact({}, "Arial"), -1);
}

TEST(FontRules, RefusalIsCaseSensitiveAndWhole) {
    // Unlike the search above, this comparison tells upper from lower case.
    EXPECT_TRUE(isRefusedFont("Arial Unicode MS"));
    EXPECT_FALSE(isRefusedFont("arial unicode ms"));
    EXPECT_FALSE(isRefusedFont("Arial Unicode MS Bold"));
    EXPECT_FALSE(isRefusedFont("Arial Unicode"));
    EXPECT_FALSE(isRefusedFont(""));
}

TEST(FontRules, RefusalSelectsThirdEntryThenDeletes) {
    // The expected index counts in the list after the deletion. Refusing entry 0 of U, A, B, C, D
    // selects B at index 2, and removing U then moves B to 1.
    const struct {
        std::vector<FontEntry> list;
        int refused;
        std::vector<std::string> after;
        int selected;  // -1: nothing selected
    } cases[] = {
        // Before the third entry: the entry that was third stays selected.
        {listOf({"U", "A", "B", "C", "D"}), 0, {"A", "B", "C", "D"}, 1},
        {listOf({"A", "U", "B", "C", "D"}), 1, {"A", "B", "C", "D"}, 1},
        // The third entry itself: nothing is selected.
        {listOf({"A", "B", "U", "C", "D"}), 2, {"A", "B", "C", "D"}, -1},
        // After it: the third entry stays third.
        {listOf({"A", "B", "C", "D", "U"}), 4, {"A", "B", "C", "D"}, 2},
        {listOf({"A", "B", "C", "U"}), 3, {"A", "B", "C"}, 2},
        // No third entry: nothing to select.
        {listOf({"A", "U"}), 1, {"A"}, -1},
        {listOf({"U"}), 0, {}, -1},
        // A selection outside the list deletes nothing.
        {listOf({"A", "B", "C"}), -1, {"A", "B", "C"}, 2},
        {listOf({"A", "B", "C"}), 3, {"A", "B", "C"}, 2},
    };
    for (const auto& c : cases) {
        std::vector<FontEntry> list = c.list;
        // The name is read before the call, because the deletion can shift the entries. With fewer
        // than three entries it stays empty and is not compared, since the expected selection is
        // -1.
        const std::string third = list.size() > 2 ? list[2].name : std::string();
        const int selected = refuseSelectedFont(list, c.refused);
        EXPECT_EQ(namesOf(list), c.after) << c.refused;
        // A wrong index ends the test here, before it is used to read the list.
        ASSERT_EQ(selected, c.selected) << c.refused;
        if (selected >= 0) {
            EXPECT_EQ(list[static_cast<std::size_t>(selected)].name, third);
        }
    }
}

TEST(FontRules, MessagesByLanguage) {
    EXPECT_EQ(kFontRefusalMessage.pick(true).caption, "Oh oh...");
    EXPECT_EQ(kFontRefusalMessage.pick(false).caption, "Oh, oh...");
    EXPECT_NE(kFontRefusalMessage.pick(true).text.find("\"Arial Unicode MS\""),
              std::string_view::npos);
    EXPECT_EQ(kRepaintFailureMessage.pick(true), "Algo salió mal, pruebe con otra fuente.");
    EXPECT_EQ(kRepaintFailureMessage.pick(false), "Something wrong, sorry.");
}

}  // namespace
}  // namespace garbolin::core
