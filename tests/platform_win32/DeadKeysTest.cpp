// SPDX-License-Identifier: GPL-3.0-or-later
// Dead-key sequences through the real ToUnicodeEx: each one the service
// finds types its character, and the search leaves no dead key pending.
// (Wine 8 reports no dead keys: its ToUnicodeEx gives the accents as plain
// characters, so there the service finds no sequence.)

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/DeadKeyColumn.h"
#include "platform/win32/DeadKeys.h"
#include "platform/win32/Win32Services.h"

namespace garbolin::win32 {
namespace {

// What pressing the key at the shift state types, as ToUnicodeEx returns it.
int press(const KeyStroke& key, wchar_t& typed) {
    BYTE state[256] = {};
    if ((key.shiftState & kShiftBit) != 0) {
        state[VK_SHIFT] = state[VK_LSHIFT] = 0x80;
    }
    if ((key.shiftState & kAltGrState) == kAltGrState) {
        state[VK_CONTROL] = state[VK_LCONTROL] = state[VK_MENU] = state[VK_RMENU] = 0x80;
    }
    wchar_t buffer[8] = {};
    const UINT scanCode = MapVirtualKeyW(key.virtualKey, MAPVK_VK_TO_VSC);
    const int result =
        ToUnicodeEx(key.virtualKey, scanCode, state, buffer, 8, 0, GetKeyboardLayout(0));
    typed = buffer[0];
    return result;
}

wchar_t unicodeOf(std::uint8_t byte) {
    const char ansi = static_cast<char>(byte);
    wchar_t wide = 0;
    MultiByteToWideChar(CP_ACP, 0, &ansi, 1, &wide, 1);
    return wide;
}

// A keyboard that answers as ToUnicodeEx does, with a dead key's accent
// pending until the next key that types something.
class ScriptedKeyboard {
  public:
    struct Level {
        wchar_t character;
        bool dead = false;
    };
    std::map<std::pair<unsigned, unsigned>, Level> levels;    // by virtual key and shift state
    std::map<std::pair<wchar_t, wchar_t>, wchar_t> composed;  // by accent and character
    wchar_t pending = 0;

    int press(const LayoutKey& key, unsigned shiftState, std::wstring& typed) {
        const auto level = levels.find({key.virtualKey, shiftState});
        if (level == levels.end()) {
            return 0;
        }
        const wchar_t character = level->second.character;
        if (pending != 0) {
            const wchar_t accent = std::exchange(pending, 0);
            const auto found = composed.find({accent, character});
            typed = found != composed.end() ? std::wstring(1, found->second)
                                            : std::wstring{accent, character};
            return static_cast<int>(typed.size());
        }
        typed = std::wstring(1, character);
        if (level->second.dead) {
            pending = character;
            return -1;
        }
        return 1;
    }
};

// Part of a Spanish layout: the dead acute key (diaeresis with Shift), the
// dead grave key (circumflex with Shift), 4 with a dead tilde on AltGr, a
// second dead acute key later in the keyboard, A, E, U and the space bar.
ScriptedKeyboard spanishKeyboard() {
    constexpr unsigned kAcute = 0xDE, kGrave = 0xBA, kFour = '4', kLater = 0xE2;
    ScriptedKeyboard keyboard;
    keyboard.levels = {
        {{kAcute, 0}, {L'\u00B4', true}},
        {{kAcute, kShiftBit}, {L'\u00A8', true}},
        {{kGrave, 0}, {L'`', true}},
        {{kGrave, kShiftBit}, {L'^', true}},
        {{kFour, 0}, {L'4'}},
        {{kFour, kAltGrState}, {L'~', true}},
        {{kLater, 0}, {L'\u00B4', true}},
        {{'A', 0}, {L'a'}},
        {{'A', kShiftBit}, {L'A'}},
        {{'E', 0}, {L'e'}},
        {{'U', 0}, {L'u'}},
        {{VK_SPACE, 0}, {L' '}},
        {{VK_SPACE, kShiftBit}, {L' '}},
    };
    keyboard.composed = {
        {{L'\u00B4', L'a'}, L'\u00E1'}, {{L'\u00B4', L'A'}, L'\u00C1'},
        {{L'\u00B4', L'e'}, L'\u00E9'}, {{L'\u00A8', L'u'}, L'\u00FC'},
        {{L'^', L'a'}, L'\u00E2'},      {{L'~', L'a'}, L'\u00E3'},
        {{L'\u00B4', L' '}, L'\u00B4'}, {{L'^', L' '}, L'^'},
        {{L'`', L' '}, L'`'},
    };
    return keyboard;
}

TEST(DeadKeys, SearchOnAScriptedKeyboard) {
    ScriptedKeyboard keyboard = spanishKeyboard();
    const std::vector<LayoutKey> keys = {{'4', 0x05},  {0xBA, 0x1A},    {'E', 0x12},
                                         {'A', 0x1E},  {0xDE, 0x28},    {'U', 0x16},
                                         {0xE2, 0x56}, {VK_SPACE, 0x39}};
    const DeadKeySequences sequences(
        keys, [&](const LayoutKey& key, unsigned shiftState, std::wstring& typed) {
            return keyboard.press(key, shiftState, typed);
        });
    EXPECT_EQ(keyboard.pending, 0) << "a dead key left pending";

    const std::string acute = "\xC2\xB4";
    const struct {
        wchar_t character;
        DeadKeySequence expected;
    } cases[] = {
        {L'\u00E1', {{0xDE, 0}, {'A', 0}, acute}},  // the first of the two acute keys
        {L'\u00C1', {{0xDE, 0}, {'A', kShiftBit}, acute}},
        {L'\u00FC', {{0xDE, kShiftBit}, {'U', 0}, acute}},  // named by its unshifted accent
        {L'\u00E2', {{0xBA, kShiftBit}, {'A', 0}, "`"}},
        {L'^', {{0xBA, kShiftBit}, {VK_SPACE, 0}, "`"}},  // not Shift+space
        {L'\u00E3', {{'4', kAltGrState}, {'A', 0}, ""}},  // dead only with AltGr: no legend
    };
    for (const auto& c : cases) {
        const auto found = sequences.sequenceFor(c.character);
        ASSERT_TRUE(found.has_value()) << static_cast<unsigned>(c.character);
        EXPECT_EQ(*found, c.expected) << static_cast<unsigned>(c.character);
    }
    // ¨ and space are not composed on this keyboard; a and e type themselves.
    EXPECT_FALSE(sequences.sequenceFor(L'\u00A8').has_value());
    EXPECT_FALSE(sequences.sequenceFor(L'u').has_value());
}

TEST(DeadKeys, EverySequenceTypesItsCharacter) {
    const Win32Services services;
    int found = 0;
    for (unsigned code = 32; code < 256; ++code) {
        const auto byte = static_cast<std::uint8_t>(code);
        const auto sequence = services.deadKeySequence(byte);
        if (!sequence) {
            continue;
        }
        SCOPED_TRACE("code " + std::to_string(code) + " \"" +
                     core::deadKeySequenceText(byte, services, true) + "\"");
        wchar_t typed = 0;
        EXPECT_EQ(press(sequence->deadKey, typed), -1);
        EXPECT_EQ(press(sequence->secondKey, typed), 1);
        EXPECT_EQ(typed, unicodeOf(byte));
        ++found;
    }
    std::printf("%d characters have a dead-key sequence on this layout\n", found);
}

TEST(DeadKeys, SearchLeavesNoDeadKeyPending) {
    const Win32Services services;
    (void)services.deadKeySequence(0xE9);
    wchar_t typed = 0;
    EXPECT_EQ(press({'E', 0}, typed), 1);
    EXPECT_EQ(typed, L'e');
}

}  // namespace
}  // namespace garbolin::win32
