// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The shift states that the keys of a keyboard can reach (none, Shift,
// AltGr, Ctrl, Alt, each alone and with Shift) and the keymap's state with
// each, in the order of preference of the key search.

#include <span>
#include <vector>

#include "KeyboardKeys.h"
#include "XkbHandles.h"

namespace garbolin::linux_backend {

// A modifier set that some key produces, and the state of the active layout
// with it.
struct ShiftStateModifiers {
    xkb_mod_mask_t mask = 0;
    unsigned shiftState = 0;
    int rank = 0;  // the shift state's place in the order of preference
    XkbStatePtr state;
    // The same with Num Lock on, for the keypad: Windows types the keypad's
    // digits with Num Lock on.
    XkbStatePtr numLockState;

    xkb_state* stateFor(const KeyboardKey& key) const {
        return key.position->keypad && numLockState ? numLockState.get() : state.get();
    }
    // What the key types at this shift state.
    xkb_keysym_t symOf(const KeyboardKey& key) const {
        return xkb_state_key_get_one_sym(stateFor(key), key.keycode);
    }
};

struct ShiftStates {
    std::vector<ShiftStateModifiers> reachable;  // in the order of preference
    xkb_mod_mask_t shiftMask = 0;
    xkb_mod_mask_t controlMask = 0;
    xkb_mod_mask_t altMask = 0;

    // The modifiers of a reachable shift state, null when no key reaches it.
    const ShiftStateModifiers* find(unsigned shiftState) const;
    // Whether every reachable shift state has its keymap state.
    bool complete() const;
};

// Presses the pressable modifier keys of `keys` to learn what they set.
ShiftStates findShiftStates(xkb_keymap* keymap, xkb_layout_index_t layout,
                            std::span<const KeyboardKey> keys);

}  // namespace garbolin::linux_backend
