// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyboardKeys.h"

#include <algorithm>
#include <unordered_set>

#include "base/KeyRules.h"

namespace garbolin::linux_backend {

namespace {

// The range of keycodes X11 allows. On Linux a keycode is the kernel's key code plus 8.
constexpr unsigned kFirstKeycode = 8;
constexpr unsigned kLastKeycode = 255;

}  // namespace

// The modifiers are set as held down and the layout as locked. The result is null when the library
// cannot create a state, so callers must check it.
XkbStatePtr stateWith(xkb_keymap* keymap, xkb_layout_index_t layout, xkb_mod_mask_t mods) {
    XkbStatePtr state(xkb_state_new(keymap));
    if (state) {
        xkb_state_update_mask(state.get(), mods, 0, 0, 0, 0, layout);
    }
    return state;
}

bool isLatinLetter(xkb_keysym_t sym) {
    return (sym >= XKB_KEY_a && sym <= XKB_KEY_z) || (sym >= XKB_KEY_A && sym <= XKB_KEY_Z);
}

// Meant for keysyms that isLatinLetter accepts: both e and E give 0x45. Another keysym gives a
// number that is no letter's code, such as 0xD1 for ñ.
unsigned letterVirtualKey(xkb_keysym_t sym) {
    return xkb_keysym_to_upper(sym) - XKB_KEY_A + 'A';
}

// Lists the keys in keycode order, with the keysym each gives when no modifier is held. The list
// is empty when no state can be created.
std::vector<KeyboardKey> readKeys(xkb_keymap* keymap, xkb_layout_index_t layout,
                                  std::string_view model) {
    std::vector<KeyboardKey> keys;
    const XkbStatePtr plain = stateWith(keymap, layout, 0);
    if (!plain) {
        return keys;
    }
    std::unordered_set<unsigned> scanCodes;
    const xkb_keycode_t first =
        std::max<xkb_keycode_t>(kFirstKeycode, xkb_keymap_min_keycode(keymap));
    const xkb_keycode_t last =
        std::min<xkb_keycode_t>(kLastKeycode, xkb_keymap_max_keycode(keymap));
    for (xkb_keycode_t keycode = first; keycode <= last; ++keycode) {
        const char* name = xkb_keymap_key_get_name(keymap, keycode);
        const KeyPosition* position = name ? keyPositionOfName(name) : nullptr;
        // The first keycode with a scan code keeps it, so COMP and MENU in one keymap give one
        // key. A key without a position is passed over before it can claim a scan code.
        if (!position || !scanCodes.insert(position->scanCode).second) {
            continue;
        }
        KeyboardKey key;
        key.keycode = keycode;
        key.position = position;
        // A key the model lacks stays in the list, marked; qualifySharedNames leaves such keys out
        // when it looks for shared names.
        key.pressable = isOnKeyboard(*position, model);
        key.baseSym = xkb_state_key_get_one_sym(plain.get(), keycode);
        // A key whose role the layout gives to a character ("/" on the right
        // Ctrl key) is a character key; the keypad and Space keep their role.
        key.hasRole =
            position->roleVirtualKey != 0 && (position->keypad || position->xkbName == "SPCE" ||
                                              !isTypedText(xkb_keysym_to_utf32(key.baseSym)));
        keys.push_back(std::move(key));
    }
    return keys;
}

}  // namespace garbolin::linux_backend
