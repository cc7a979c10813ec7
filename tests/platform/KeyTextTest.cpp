// SPDX-License-Identifier: GPL-3.0-or-later
// The key column on the keymaps kept with the tests: the texts a person
// reads for chosen characters. That every text's keys type its character
// is the truth test of AllLayoutsTest.cpp.

#include <gtest/gtest.h>
#include <xkbcommon/xkbcommon.h>

#include <string_view>

#include "KeymapServices.h"
#include "core/InterfaceLanguage.h"
#include "core/KeyColumn.h"

namespace garbolin::testing {
namespace {

struct KeyTextCase {
    Layout layout;
    std::uint8_t code;
    std::string_view expected;
};

void PrintTo(const KeyTextCase& c, std::ostream* out) {
    *out << describe(c.layout) << " code " << int{c.code};
}

class KeyText : public ::testing::TestWithParam<KeyTextCase> {};

TEST_P(KeyText, NamesTheKeysOfTheLayout) {
    const KeyTextCase& c = GetParam();
    const auto services = servicesForLayout(c.layout.layout, c.layout.variant);
    const bool spanishUi = core::chooseInterfaceLanguage(*services).spanishUi;
    EXPECT_EQ(core::keyText(c.code, *services, spanishUi), c.expected)
        << describe(c.layout) << " code " << int{c.code};
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, KeyText,
    ::testing::Values(
        KeyTextCase{{"es", ""}, 64, "AltGr+ 2"}, KeyTextCase{{"es", ""}, 34, "Mayús+ 2"},
        KeyTextCase{{"es", ""}, 128, "AltGr+ E"}, KeyTextCase{{"es", ""}, 241, "Ñ"},
        KeyTextCase{{"es", ""}, 209, "Mayús+ Ñ"}, KeyTextCase{{"es", ""}, 163, "Mayús+ AltGr+ 3"},
        KeyTextCase{{"es", ""}, 225, ""},  // á: dead key only
        KeyTextCase{{"es", ""}, 96, ""},   // `: dead key only
        KeyTextCase{{"es", ""}, 1, "Ctrl+ A"}, KeyTextCase{{"es", ""}, 3, "Ctrl+ C"},
        KeyTextCase{{"es", ""}, 8, "RETROCESO"}, KeyTextCase{{"es", ""}, 9, "TAB"},
        KeyTextCase{{"es", ""}, 13, "ENTRAR"}, KeyTextCase{{"es", ""}, 27, "ESC"},
        KeyTextCase{{"es", ""}, 32, "ESPACIO"}, KeyTextCase{{"es", ""}, 10, "Ctrl+ ENTRAR"},
        KeyTextCase{{"es", ""}, 127, "Ctrl+ RETROCESO"},
        // The main block before the keypad, which a laptop may lack.
        KeyTextCase{{"es", ""}, 42, "Mayús+ +"}, KeyTextCase{{"us", ""}, 42, "Shift+ 8"},
        KeyTextCase{{"us", ""}, 43, "Shift+ ="}, KeyTextCase{{"us", ""}, 47, "/"},
        KeyTextCase{{"es", ""}, 61, "Mayús+ 0"},  // not the keypad '=' few keyboards have
        KeyTextCase{{"es", "nodeadkeys"}, 96, "`"}, KeyTextCase{{"us", ""}, 64, "Shift+ 2"},
        KeyTextCase{{"us", ""}, 92, "\\"}, KeyTextCase{{"us", ""}, 128, ""},
        KeyTextCase{{"us", ""}, 241, ""}, KeyTextCase{{"us", ""}, 8, "Backspace"},
        KeyTextCase{{"us", ""}, 32, "Space"}, KeyTextCase{{"us", ""}, 0, "Shift+ Ctrl+ 2"},
        KeyTextCase{{"us", ""}, 28, "Ctrl+ \\"}, KeyTextCase{{"latam", ""}, 64, "AltGr+ 2"},
        KeyTextCase{{"latam", ""}, 241, "Ñ"},
        KeyTextCase{{"es", "cat"}, 8, "Backspace"},  // Catalan: English interface and names
        KeyTextCase{{"de", ""}, 64, "AltGr+ Q"}, KeyTextCase{{"de", ""}, 122, "Z"},
        KeyTextCase{{"de", ""}, 223, "ß"}, KeyTextCase{{"de", ""}, 252, "Ü"},
        KeyTextCase{{"fr", ""}, 49, "Shift+ &"}, KeyTextCase{{"fr", ""}, 64, "AltGr+ À"},
        KeyTextCase{{"fr", ""}, 1, "Ctrl+ A"},  // the key that types a, wherever it is
        KeyTextCase{{"gb", ""}, 163, "Shift+ 3"}, KeyTextCase{{"gb", ""}, 64, "Shift+ '"},
        KeyTextCase{{"pt", ""}, 231, "Ç"}, KeyTextCase{{"pt", ""}, 64, "AltGr+ 2"},
        // Keys left without a code by the OEM codes take a free letter's.
        KeyTextCase{{"us", "dvorak-l"}, 34, "Shift+ '"}, KeyTextCase{{"us", "dvorak-r"}, 48, "0"},
        KeyTextCase{{"us", "dvorak-r"}, 40, "Shift+ 9"},
        // A key whose first level types nothing: its place.
        KeyTextCase{{"brai", ""}, 1, "Ctrl+ Key 1 of the middle letter row"},
        // The capitals that the Turkish key caps show; two keys with one
        // character told apart.
        KeyTextCase{{"tr", ""}, 73, "Shift+ I"}, KeyTextCase{{"tr", ""}, 105, "İ"},
        KeyTextCase{{"il", "phonetic"}, 5, "Ctrl+ א"},
        KeyTextCase{{"il", "phonetic"}, 1, "Ctrl+ א (key 1 of the middle letter row)"},
        // A layout that puts a character on the right Ctrl key.
        KeyTextCase{{"br", "thinkpad"}, 47, "/"}, KeyTextCase{{"br", "thinkpad"}, 63, "Shift+ /"},
        // Characters only the keypad types, with Num Lock on.
        KeyTextCase{{"am", ""}, 49, "Num 1"}, KeyTextCase{{"am", ""}, 46, "Num Del"},
        KeyTextCase{{"es", ""}, 49, "1"}),
    [](const auto& info) {
        return testNameOf(info.param.layout) + "_" + std::to_string(info.param.code);
    });

}  // namespace
}  // namespace garbolin::testing
