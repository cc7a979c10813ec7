// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Which key and shift state type each character on a layout, by the rules
// of Windows' key scan: text at the lowest shift state of the main block
// first, control characters from their own keys and from Ctrl.

#include <span>
#include <unordered_map>

#include "KeyboardKeys.h"
#include "ShiftStates.h"
#include "base/SystemServices.h"

namespace garbolin::linux_backend {

// A way of typing a character; the best one wins.
struct KeyCandidate {
    int rank = 0;  // the shift state's place in the order of preference
    bool keypad = false;
    bool numLockOff = false;  // a keypad level that types with Num Lock off
    xkb_keycode_t keycode = 0;
    KeyStroke stroke;
    bool betterThan(const KeyCandidate& other) const;
};

using CharacterKeys = std::unordered_map<char32_t, KeyCandidate>;

// `keys` with their virtual-key codes given; pressable keys only type.
CharacterKeys findCharacterKeys(xkb_layout_index_t layout, std::span<const KeyboardKey> keys,
                                const ShiftStates& states);

}  // namespace garbolin::linux_backend
