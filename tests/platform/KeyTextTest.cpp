// SPDX-License-Identifier: GPL-3.0-or-later
// The key column on real keymaps, and the truth of every key text: the keys
// it names type its character.

#include <gtest/gtest.h>
#include <xkbcommon/xkbcommon.h>

#include <string_view>
#include <vector>

#include "KeymapServices.h"
#include "core/InterfaceLanguage.h"
#include "core/KeyColumn.h"
#include "platform/linux/CodePage.h"

namespace garbolin::testing {
namespace {

using linux_backend::LinuxServices;

struct KeyTextCase {
    Layout layout;
    std::uint8_t code;
    std::string_view expected;
};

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
        KeyTextCase{{"es", ""}, 49, "1"}));

// --- The truth test -------------------------------------------------------

const Layout kTruthLayouts[] = {
    {"us", ""},    {"us", "intl"}, {"es", ""}, {"es", "nodeadkeys"}, {"es", "cat"},
    {"es", "ast"}, {"latam", ""},  {"de", ""}, {"fr", ""},           {"gb", ""},
    {"pt", ""},    {"br", ""},     {"it", ""}, {"ch", "fr"},
};

struct ParsedKeyText {
    bool shift = false, ctrl = false, alt = false, altGr = false;
    std::string keyName;
};

ParsedKeyText parse(std::string_view text) {
    ParsedKeyText parsed;
    const std::pair<std::string_view, bool ParsedKeyText::*> words[] = {
        {"Mayús+ ", &ParsedKeyText::shift}, {"Shift+ ", &ParsedKeyText::shift},
        {"Ctrl+ ", &ParsedKeyText::ctrl},   {"Alt+ ", &ParsedKeyText::alt},
        {"AltGr+ ", &ParsedKeyText::altGr},
    };
    for (bool found = true; found;) {
        found = false;
        for (const auto& [word, flag] : words) {
            if (text.starts_with(word)) {
                parsed.*flag = true;
                text.remove_prefix(word.size());
                found = true;
            }
        }
    }
    parsed.keyName = text;
    return parsed;
}

// The keys of the keymap named `name` by the services.
std::vector<xkb_keycode_t> keysNamed(const LinuxServices& services, const std::string& name) {
    std::vector<xkb_keycode_t> found;
    xkb_keymap* keymap = services.keyboardMap()->keymap();
    for (xkb_keycode_t kc = 8; kc <= 255; ++kc) {
        const char* xkbName = xkb_keymap_key_get_name(keymap, kc);
        const auto* position = xkbName ? linux_backend::keyPositionOfName(xkbName) : nullptr;
        if (position && services.keyNameOfScanCode(position->scanCode) == name) {
            found.push_back(kc);
        }
    }
    return found;
}

class KeyTextTruth : public ::testing::TestWithParam<Layout> {};

TEST_P(KeyTextTruth, EveryKeyTextTypesItsCharacter) {
    const auto services = servicesForLayout(GetParam().layout, GetParam().variant);
    const bool spanishUi = core::chooseInterfaceLanguage(*services).spanishUi;
    const linux_backend::CodePage codePage(services->ansiCodePage());
    xkb_keymap* keymap = services->keyboardMap()->keymap();
    const xkb_layout_index_t layout = services->keyboardMap()->layout();
    const std::string enter = services->keyNameOfScanCode(0x1C);
    const std::string backspace = services->keyNameOfScanCode(0x0E);

    int typed = 0;
    for (unsigned code = 0; code < 256; ++code) {
        const std::string text =
            core::keyText(static_cast<std::uint8_t>(code), *services, spanishUi);
        if (text.empty()) {
            continue;
        }
        SCOPED_TRACE(describe(GetParam()) + " code " + std::to_string(code) + " \"" + text + "\"");
        const ParsedKeyText keys = parse(text);
        const std::vector<xkb_keycode_t> named = keysNamed(*services, keys.keyName);
        // Whichever key of that name is pressed must type the character.
        ASSERT_FALSE(named.empty()) << "no key has that name";

        const XkbStatePtr state(xkb_state_new(keymap));
        xkb_state_update_mask(state.get(), 0, 0, 0, 0, 0, layout);
        const auto press = [&](bool wanted, xkb_keysym_t modifierSym) {
            if (!wanted) {
                return;
            }
            const xkb_keycode_t modifier = keyWithSym(keymap, layout, modifierSym);
            ASSERT_NE(modifier, XKB_KEYCODE_INVALID) << "no key for modifier " << modifierSym;
            xkb_state_update_key(state.get(), modifier, XKB_KEY_DOWN);
        };
        press(keys.shift, XKB_KEY_Shift_L);
        press(keys.ctrl, XKB_KEY_Control_L);
        press(keys.alt, XKB_KEY_Alt_L);
        press(keys.altGr, XKB_KEY_ISO_Level3_Shift);

        for (const xkb_keycode_t key : named) {
            char32_t produced = xkb_state_key_get_utf32(state.get(), key);
            // Windows' own control characters where X has none.
            if (keys.ctrl && keys.keyName == enter) {
                produced = 0x0A;
            } else if (keys.ctrl && keys.keyName == backspace) {
                produced = 0x7F;
            }
            EXPECT_EQ(
                static_cast<std::uint32_t>(produced),
                static_cast<std::uint32_t>(codePage.toUnicode(static_cast<std::uint8_t>(code))))
                << "key " << xkb_keymap_key_get_name(keymap, key);
        }
        ++typed;
    }
    // Every letter and digit at least.
    EXPECT_GT(typed, 62);
}

INSTANTIATE_TEST_SUITE_P(Layouts, KeyTextTruth, ::testing::ValuesIn(kTruthLayouts),
                         [](const auto& info) { return testNameOf(info.param); });

}  // namespace
}  // namespace garbolin::testing
