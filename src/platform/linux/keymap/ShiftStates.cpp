// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShiftStates.h"

#include <algorithm>
#include <initializer_list>

#include "base/SystemServices.h"

namespace garbolin::linux_backend {

namespace {

// Learns what a keyboard's modifier keys do by pressing them in scratch xkbcommon states, then
// builds the keymap states for each shift state they reach. maskOf turns a modifier name into its
// bit, index 2 into mask 4, or into 0 when the keymap lacks it. findShiftStates first picks one
// key per modifier, then appends the shift states in order of preference, each followed by its
// shifted form. A state may be null when xkbcommon cannot make it, which complete() reports.
xkb_mod_mask_t maskOf(xkb_keymap* keymap, const char* name) {
    const xkb_mod_index_t index = xkb_keymap_mod_get_index(keymap, name);
    return index == XKB_MOD_INVALID ? 0 : xkb_mod_mask_t{1} << index;
}

}  // namespace

const ShiftStateModifiers* ShiftStates::find(unsigned shiftState) const {
    const auto found =
        std::find_if(reachable.begin(), reachable.end(),
                     [&](const ShiftStateModifiers& m) { return m.shiftState == shiftState; });
    // The pointer leads into the vector, so it holds only until reachable is changed or destroyed.
    return found == reachable.end() ? nullptr : &*found;
}

bool ShiftStates::complete() const {
    // numLockState is not checked, since stateFor falls back to the plain state without it.
    return std::all_of(reachable.begin(), reachable.end(),
                       [](const ShiftStateModifiers& m) { return m.state != nullptr; });
}

ShiftStates findShiftStates(xkb_keymap* keymap, xkb_layout_index_t layout,
                            std::span<const KeyboardKey> keys) {
    ShiftStates found;
    found.shiftMask = maskOf(keymap, XKB_MOD_NAME_SHIFT);
    found.controlMask = maskOf(keymap, XKB_MOD_NAME_CTRL);
    found.altMask = maskOf(keymap, XKB_MOD_NAME_ALT);

    // The modifiers that real keys set, pressed one after the other. Keys
    // without a scan code (the virtual level-three key of many keymaps) do
    // not count: nobody can press them.
    const auto pressed = [&](std::initializer_list<xkb_keycode_t> keycodes) -> xkb_mod_mask_t {
        // Each call starts from a fresh state, so a lock or latch set by one probed key cannot
        // colour the result of the next.
        const XkbStatePtr state = stateWith(keymap, layout, 0);
        if (!state) {
            return 0;
        }
        for (const xkb_keycode_t keycode : keycodes) {
            xkb_state_update_key(state.get(), keycode, XKB_KEY_DOWN);
        }
        return xkb_state_serialize_mods(state.get(), XKB_STATE_MODS_EFFECTIVE);
    };
    xkb_keycode_t shiftKey = 0;
    xkb_keycode_t levelThreeKey = 0;
    xkb_keycode_t controlKey = 0;
    xkb_keycode_t altKey = 0;
    for (const KeyboardKey& key : keys) {
        if (!key.pressable) {
            continue;
        }
        const xkb_mod_mask_t produced = pressed({key.keycode});
        const auto first = [&](xkb_keycode_t& modifierKey, bool matches) {
            if (modifierKey == 0 && matches) {
                modifierKey = key.keycode;
            }
        };
        // The match is exact: with a Shift mask of 1, a key that sets 3 is passed over. The first
        // matching key in the list is kept.
        first(shiftKey, produced == found.shiftMask);
        first(controlKey, produced == found.controlMask);
        first(altKey, produced == found.altMask);
        // Known by its keysym, because the modifier behind level three differs between keymaps; it
        // must still set some modifier to count.
        if (key.baseSym == XKB_KEY_ISO_Level3_Shift && produced != 0 && levelThreeKey == 0) {
            levelThreeKey = key.keycode;
        }
    }

    // In the order of preference of the shift states, each alone and with
    // Shift: Shift held first, then the other key, which may then set other
    // modifiers (Shift+AltGr gives level five on some layouts).
    const xkb_mod_mask_t numLock = maskOf(keymap, XKB_MOD_NAME_NUM);
    const auto withNumLock = [&](xkb_mod_mask_t mask) {
        XkbStatePtr state = numLock != 0 ? stateWith(keymap, layout, mask) : nullptr;
        if (state) {
            // This call replaces the whole modifier and layout state, so the held mask and the
            // layout are passed again beside the locked Num Lock.
            xkb_state_update_mask(state.get(), mask, 0, numLock, 0, 0, layout);
        }
        return state;
    };
    const auto add = [&](xkb_keycode_t modifierKey, unsigned shiftState) {
        const xkb_mod_mask_t mask = modifierKey != 0 ? pressed({modifierKey}) : 0;
        // Read before the entries are added, so that rank equals the index in the list. With all
        // four keys found, plain is 0, Shift 1, AltGr 2, Shift+AltGr 3, and Shift+Alt ends at 7.
        const int rank = static_cast<int>(found.reachable.size());
        found.reachable.push_back(
            {mask, shiftState, rank, stateWith(keymap, layout, mask), withNumLock(mask)});
        if (shiftKey != 0) {
            const xkb_mod_mask_t shifted =
                modifierKey != 0 ? pressed({shiftKey, modifierKey}) : found.shiftMask;
            found.reachable.push_back({shifted, shiftState | kShiftBit, rank + 1,
                                       stateWith(keymap, layout, shifted), withNumLock(shifted)});
        }
    };
    add(0, 0);
    if (levelThreeKey != 0) {
        add(levelThreeKey, kAltGrState);
    }
    if (controlKey != 0) {
        add(controlKey, kCtrlBit);
    }
    if (altKey != 0) {
        add(altKey, kAltBit);
    }
    return found;
}

}  // namespace garbolin::linux_backend
