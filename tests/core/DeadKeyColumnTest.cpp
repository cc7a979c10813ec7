// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/DeadKeyColumn.h"

#include <gtest/gtest.h>

#include "FakeServices.h"
#include "core/CopyText.h"
#include "core/TableGeometry.h"

namespace garbolin::core {
namespace {

TEST(DeadKeyColumn, SequenceTextInBothLanguages) {
    const testing::FakeServices services = testing::spanishFake();
    const struct {
        std::uint8_t code;
        const char* spanish;
        const char* english;
    } cases[] = {
        {0xE1, "\xC2\xB4, A", "\xC2\xB4, A"},                // á
        {0xC1, "\xC2\xB4, Mayús+ A", "\xC2\xB4, Shift+ A"},  // Á
        {0xE2, "Mayús+ `, A", "Shift+ `, A"},                // â
        {0xFC, "Mayús+ \xC2\xB4, U", "Shift+ \xC2\xB4, U"},  // ü
        {'^', "Mayús+ `, ESPACIO", "Shift+ `, ESPACIO"},
        {0xE8, "", ""},  // è: no sequence scripted
    };
    for (const auto& c : cases) {
        EXPECT_EQ(deadKeySequenceText(c.code, services, true), c.spanish) << int{c.code};
        EXPECT_EQ(deadKeySequenceText(c.code, services, false), c.english) << int{c.code};
    }
}

TEST(DeadKeyColumn, DeadKeyGoesByItsLegendElseByItsName) {
    testing::FakeServices services = testing::spanishFake();
    // The system's name of the key is a word; the legend is what shows.
    services.keyNames[0x28] = "ACENTO AGUDO";
    EXPECT_EQ(deadKeySequenceText(0xE9, services, true), "\xC2\xB4, E");
    // A key that is dead only with AltGr has no legend of its own.
    services.deadKeySequences[0xE3] = {{'4', kCtrlBit | kAltBit}, {'A', 0}, ""};
    services.addKey('4', '4', 0, 0x05, "4");
    EXPECT_EQ(deadKeySequenceText(0xE3, services, true), "AltGr+ 4, A");
}

TEST(DeadKeyColumn, FillsOnlyEmptyKeyCells) {
    const testing::FakeServices services = testing::spanishFake();
    const std::vector<TableRow> plain = buildTableRows(services, true);
    const std::vector<TableRow> shown = withDeadKeySequences(plain, services, true);
    ASSERT_EQ(shown.size(), plain.size());
    for (std::size_t code = 0; code < plain.size(); ++code) {
        const std::string& before = plain[code][kKeyColumn];
        const std::string& after = shown[code][kKeyColumn];
        if (!before.empty()) {
            EXPECT_EQ(after, before) << code;  // 'a' keeps its key, code 3 "Ctrl+ C"
        } else {
            EXPECT_EQ(after, deadKeySequenceText(static_cast<std::uint8_t>(code), services, true))
                << code;
        }
        for (int column :
             {kDecimalColumn, kCharacterColumn, kHexColumn, kBinaryColumn, kOctalColumn}) {
            EXPECT_EQ(shown[code][static_cast<std::size_t>(column)],
                      plain[code][static_cast<std::size_t>(column)]);
        }
    }
    EXPECT_EQ(shown['a'][kKeyColumn], "A");
    EXPECT_EQ(shown[0xE1][kKeyColumn], "\xC2\xB4, A");
}

// A Compose key sequence fills a cell that neither a key nor a dead key
// fills: the Compose key's name, then each key with its modifiers.
TEST(DeadKeyColumn, ComposeSequenceWhereNothingElseTypes) {
    testing::FakeServices services = testing::spanishFake();
    const ComposeSequence copyright{"ALT DERECHA", 0, {{'O', 0}, {'C', kShiftBit}}};
    services.composeSequences[0xA9] = copyright;                // ©
    services.composeSequences[0xE1] = copyright;                // á has a dead key
    services.composeSequences['a'] = copyright;                 // a has a key
    services.composeSequences[0xAE] = {"Menu", kShiftBit, {}};  // no keys: nothing
    EXPECT_EQ(composeSequenceText(0xA9, services, true), "ALT DERECHA, O, Mayús+ C");
    EXPECT_EQ(composeSequenceText(0xA9, services, false), "ALT DERECHA, O, Shift+ C");
    EXPECT_EQ(composeSequenceText(0xAE, services, false), "");
    EXPECT_EQ(composeSequenceText(0xE8, services, false), "");
    const std::vector<TableRow> shown =
        withDeadKeySequences(buildTableRows(services, true), services, true);
    EXPECT_EQ(shown[0xA9][kKeyColumn], "ALT DERECHA, O, Mayús+ C");
    EXPECT_EQ(shown[0xE1][kKeyColumn], "\xC2\xB4, A");
    EXPECT_EQ(shown['a'][kKeyColumn], "A");
    EXPECT_EQ(shown[0xAE][kKeyColumn], "");
}

TEST(DeadKeyColumn, CopyTextCarriesTheSequences) {
    const testing::FakeServices services = testing::spanishFake();
    const std::vector<TableRow> shown =
        withDeadKeySequences(buildTableRows(services, true), services, true);
    // Rows of á and â, all columns: a text of 4 characters gets the second
    // tab, one of 11 does not.
    const auto copy = [&](int row) {
        return buildCopyText({0, row, 5, row}, [&](int column, int r) -> const std::string& {
            return shown[codeOfRow(r)][static_cast<std::size_t>(column)];
        });
    };
    EXPECT_EQ(copy(rowOfCode(0xE1)), " 0225\t\xC3\xA1\t\xC2\xB4, A\t\tE1\t1110 0001\t341\t\r\n");
    EXPECT_EQ(copy(rowOfCode(0xE2)), " 0226\t\xC3\xA2\tMayús+ `, A\tE2\t1110 0010\t342\t\r\n");
}

}  // namespace
}  // namespace garbolin::core
