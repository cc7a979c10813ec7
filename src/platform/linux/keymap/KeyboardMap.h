// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The keys of one layout of an XKB keymap, answered with Windows semantics:
// which key and shift state type a character, the virtual-key code and scan
// code of each key, and the key's name. The work is done by the steps it
// calls in turn: reading the keys, the reachable shift states, the
// virtual-key codes, the key names and the character search.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "CharacterSearch.h"
#include "KeyPositions.h"
#include "KeyboardKeys.h"
#include "ShiftStates.h"
#include "XkbHandles.h"
#include "base/SystemServices.h"

namespace garbolin::linux_backend {

// What one key types at one shift state.
struct KeyLevel {
    unsigned virtualKey = 0;
    unsigned shiftState = 0;
    xkb_keysym_t keysym = XKB_KEY_NoSymbol;
    bool keypad = false;
};

class KeyboardMap {
  public:
    // `layout` is the active layout (group) of the keymap; `model` the XKB
    // model, which tells which keys the keyboard really has. Key names are
    // Spanish when `spanishNames` is set, English otherwise.
    KeyboardMap(XkbKeymapPtr keymap, xkb_layout_index_t layout, std::string_view model,
                bool spanishNames);

    // The key and shift state that type a Unicode character, as Windows'
    // key scan reports them; nothing when no key types it (dead keys
    // included).
    std::optional<KeyStroke> keyForCharacter(char32_t character) const;
    // Whether that key types it only with Num Lock off (a keypad level).
    bool needsNumLockOff(char32_t character) const;

    // Every character that some key types, in no order.
    std::vector<char32_t> characters() const;

    // The Windows scan code of the key with a virtual-key code, 0 for none.
    unsigned scanCodeOfVirtualKey(unsigned virtualKey) const;

    // The key's name by its scan code, empty when the keymap has no such key
    // or the key has no name.
    std::string keyNameOfScanCode(unsigned scanCode) const;

    // The virtual-key code of a key event: the X key code and the keysym it
    // produced. 0 when it does not map to a key.
    unsigned virtualKeyOfKeyEvent(xkb_keycode_t keycode, xkb_keysym_t keysym) const;

    // What each key of the keyboard types unshifted, with Shift, AltGr and
    // Shift+AltGr (as far as the keymap has them), keys in keyboard order.
    std::vector<KeyLevel> typingLevels() const;

    // The key that acts as the Compose key (Multi_key) at the lowest shift
    // state that reaches it: its scan code and that shift state. Nothing
    // when the keymap has none. Searched once, when first asked for (the
    // dead-key column asks for every code).
    struct ComposeKey {
        unsigned scanCode = 0;
        unsigned shiftState = 0;
    };
    std::optional<ComposeKey> composeKey() const;

    xkb_keymap* keymap() const { return keymap_.get(); }
    xkb_layout_index_t layout() const { return layout_; }

  private:
    const KeyboardKey* keyOfVirtualKey(unsigned virtualKey) const;
    std::optional<ComposeKey> searchComposeKey() const;

    XkbKeymapPtr keymap_;
    xkb_layout_index_t layout_;
    std::vector<KeyboardKey> keys_;
    ShiftStates shiftStates_;
    CharacterKeys characters_;
    std::unordered_map<unsigned, std::size_t> keyIndexOfVirtualKey_;
    std::unordered_map<unsigned, std::size_t> keyIndexOfScanCode_;
    mutable bool composeKeySearched_ = false;
    mutable std::optional<ComposeKey> composeKey_;
};

}  // namespace garbolin::linux_backend
