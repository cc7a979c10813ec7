// SPDX-License-Identifier: GPL-3.0-or-later
// Dead-key sequences through the real ToUnicodeEx: each one the service
// finds types its character, and the search leaves no dead key pending.
// (Wine 8 reports no dead keys: its ToUnicodeEx gives the accents as plain
// characters, so there the service finds no sequence.)

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "Win32Services.h"
#include "core/DeadKeyColumn.h"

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
