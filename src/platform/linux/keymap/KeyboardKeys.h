// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The keys of one layout of an XKB keymap that have a Windows scan code, in
// keyboard order, with what the keymap says of each unpressed.

#include <string>
#include <string_view>
#include <vector>

#include "KeyPositions.h"
#include "XkbHandles.h"

namespace garbolin::linux_backend {

struct KeyboardKey {
    xkb_keycode_t keycode = 0;
    const KeyPosition* position = nullptr;
    bool pressable = true;     // the keyboard has it
    xkb_keysym_t baseSym = 0;  // no modifier, in the active layout
    // Named and coded by its role (Enter, Right Ctrl, a keypad key); not
    // when the layout makes a character key of it.
    bool hasRole = false;
    unsigned virtualKey = 0;  // given by assignVirtualKeys
    std::string name;         // given by nameKeys
};

// A state of the keymap with the modifiers `mods` in the layout; null when
// xkbcommon cannot make one.
XkbStatePtr stateWith(xkb_keymap* keymap, xkb_layout_index_t layout, xkb_mod_mask_t mods);

// Every key with a scan code once (the first key code of a position wins);
// `model`, the XKB model, tells which keys the keyboard really has.
std::vector<KeyboardKey> readKeys(xkb_keymap* keymap, xkb_layout_index_t layout,
                                  std::string_view model);

bool isLatinLetter(xkb_keysym_t sym);

// The virtual-key code of a Latin letter's keysym: its capital.
unsigned letterVirtualKey(xkb_keysym_t sym);

}  // namespace garbolin::linux_backend
