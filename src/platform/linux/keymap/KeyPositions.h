// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The physical keys of a PC keyboard, by their XKB key names: the scan code
// that Windows reports for each, the virtual-key code of keys with a fixed
// role, the virtual-key code of each character key's position on a US
// keyboard, and the names of keys that carry no character. Beside them, the
// keysyms that need a table of their own: dead keys and the keypad.

#include <xkbcommon/xkbcommon.h>

#include <span>
#include <string_view>

#include "base/Bilingual.h"

namespace garbolin::linux_backend {

// Extended keys carry 0xE0 in the high byte, as Windows writes them.
inline constexpr unsigned kExtendedScanCode = 0xE000;

struct KeyPosition {
    std::string_view xkbName;
    unsigned scanCode = 0;
    // Keys with a role (Enter, Shift, F1, keypad keys, ...): their code.
    // 0 for character keys, whose code depends on the layout.
    unsigned roleVirtualKey = 0;
    // Character keys: the code of the key at this position on a US keyboard.
    unsigned usVirtualKey = 0;
    bool keypad = false;
    // The key's name when it is named by its role; empty for character keys.
    Bilingual name;
    // Keys that only some keyboards have: the XKB models that have them,
    // separated by spaces ("-" for none we type on). Empty: every keyboard.
    std::string_view models;
};

// Whether a keyboard of the XKB model has the key. Keymaps describe keys
// that few keyboards have (a keypad '=', the Japanese and Brazilian extra
// keys); nobody can press those.
bool isOnKeyboard(const KeyPosition& position, std::string_view model);

// The position of an XKB key name, or null for a key without a scan code.
const KeyPosition* keyPositionOfName(std::string_view xkbName);

// The codes Windows gives to the non-letter character keys, in the order in
// which they are handed to keys whose US position is already taken.
std::span<const unsigned> oemVirtualKeys();

// The spacing form of a dead key, which is what its key cap shows; 0 for a
// keysym that is no dead key.
char32_t spacingCharacterOfDeadKey(xkb_keysym_t sym);

// The code of a keypad key as the key event reports it: with Num Lock off
// the keypad moves the cursor. 0 for a keysym of no keypad key.
unsigned keypadVirtualKeyOfSym(xkb_keysym_t sym);

}  // namespace garbolin::linux_backend
