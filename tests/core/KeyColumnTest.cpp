// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/KeyColumn.h"

#include <gtest/gtest.h>

#include "FakeServices.h"

namespace garbolin::core {
namespace {

TEST(KeyColumn, ModifierPrefixOfEveryShiftState) {
    const struct {
        unsigned state;
        const char* spanish;
        const char* english;
    } cases[] = {
        {0, "", ""},
        {1, "Mayús+ ", "Shift+ "},
        {2, "Ctrl+ ", "Ctrl+ "},
        {3, "Mayús+ Ctrl+ ", "Shift+ Ctrl+ "},
        {4, "Alt+ ", "Alt+ "},
        {5, "Mayús+ Alt+ ", "Shift+ Alt+ "},
        {6, "AltGr+ ", "AltGr+ "},
        {7, "Mayús+ AltGr+ ", "Shift+ AltGr+ "},
        // Bits above 4 add nothing, and only exactly 6 and 7 name AltGr.
        {8, "", ""},
        {14, "Ctrl+ Alt+ ", "Ctrl+ Alt+ "},
        {15, "Mayús+ Ctrl+ Alt+ ", "Shift+ Ctrl+ Alt+ "},
        {0x39, "Mayús+ ", "Shift+ "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(modifierPrefix(c.state, true), c.spanish) << c.state;
        EXPECT_EQ(modifierPrefix(c.state, false), c.english) << c.state;
    }
}

TEST(KeyColumn, KeyTextFromTheServices) {
    testing::FakeServices services = testing::spanishFake();
    // Shift+F on a key the layout has no scan code for, Shift+G on a key
    // without a name.
    services.keyScans['#'] = static_cast<std::int16_t>((kShiftBit << 8) | 0xE2);
    services.keyScans['$'] = static_cast<std::int16_t>((kShiftBit << 8) | 0xE3);
    services.scanCodes[0xE3] = 0x56;
    // A high byte of 255 means no key whatever the low byte says.
    services.keyScans['%'] = static_cast<std::int16_t>(0xFF41);
    // Code 3 reads the same whatever the layout reports.
    services.keyScans[3] = -1;

    const struct {
        std::uint8_t code;
        const char* spanish;
        const char* english;
    } cases[] = {
        {'"', "Mayús+ 2", "Shift+ 2"},
        {'@', "AltGr+ 2", "AltGr+ 2"},
        {1, "Ctrl+ A", "Ctrl+ A"},
        {'a', "A", "A"},
        {' ', "ESPACIO", "ESPACIO"},
        {0xF1, "Ñ", "Ñ"},
        {3, "Ctrl+ C", "Ctrl+ C"},
        {'#', "Mayús+ ", "Shift+ "},
        {'$', "Mayús+ ", "Shift+ "},
        {'%', "", ""},
        {0xAC, "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(keyText(c.code, services, true), c.spanish) << int{c.code};
        EXPECT_EQ(keyText(c.code, services, false), c.english) << int{c.code};
    }
}

}  // namespace
}  // namespace garbolin::core
