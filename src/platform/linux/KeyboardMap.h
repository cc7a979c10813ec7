// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The keys of one layout of an XKB keymap, answered with Windows semantics:
// which key and shift state type a character, the virtual-key code and scan
// code of each key, and the key's name.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "KeyPositions.h"
#include "platform/SystemServices.h"
#include "platform/XkbHandles.h"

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

    xkb_keymap* keymap() const { return keymap_.get(); }
    xkb_layout_index_t layout() const { return layout_; }

  private:
    struct Key {
        xkb_keycode_t keycode = 0;
        const KeyPosition* position = nullptr;
        bool pressable = true;     // the keyboard has it
        xkb_keysym_t baseSym = 0;  // no modifier, in the active layout
        // Named and coded by its role (Enter, Right Ctrl, a keypad key);
        // not when the layout makes a character key of it.
        bool hasRole = false;
        unsigned virtualKey = 0;
        std::string name;
    };
    // A way of typing a character; the best one wins.
    struct Candidate {
        int rank = 0;  // the shift state's place in the order of preference
        bool keypad = false;
        xkb_keycode_t keycode = 0;
        KeyStroke scan;
        bool betterThan(const Candidate& other) const;
    };
    // A modifier set that some key produces, and the state of the active
    // layout with it.
    struct Modifiers {
        xkb_mod_mask_t mask = 0;
        unsigned shiftState = 0;
        int rank = 0;
        XkbStatePtr state;
        // The same with Num Lock on, for the keypad: Windows types the
        // keypad's digits with Num Lock on.
        XkbStatePtr numLockState;
        xkb_state* stateFor(const Key& key) const {
            return key.position->keypad && numLockState ? numLockState.get() : state.get();
        }
    };

    XkbStatePtr stateWith(xkb_mod_mask_t mods) const;
    void readKeys(std::string_view model);
    void findModifiers();
    void assignVirtualKeys();
    void nameKeys(bool spanishNames);
    std::string nameOfCharacterKey(const Key& key, bool spanishNames) const;
    char32_t capitalOf(const Key& key, xkb_keysym_t base, xkb_level_index_t level) const;
    void qualifySharedNames(bool spanishNames);
    const Modifiers* reachable(unsigned shiftState) const;
    static xkb_keysym_t symWith(const Key& key, const Modifiers& mods);
    bool keepsLevelWithControl(const Key& key, const Modifiers& mods) const;
    void offer(char32_t character, const Key& key, const Modifiers& mods);
    // The searches for the key of each character, in their own rules.
    void collectCharacters();
    void collectTypedText();
    void collectKeysOfControlCharacters();
    void collectControlWithKeys(const Modifiers& control);
    void collectControlWithPunctuation();
    const Key* keyOfVirtualKey(unsigned virtualKey) const;

    XkbKeymapPtr keymap_;
    xkb_layout_index_t layout_;
    std::vector<Key> keys_;
    std::vector<Modifiers> reachable_;  // modifier sets some key produces
    xkb_mod_mask_t shiftMask_ = 0;
    xkb_mod_mask_t controlMask_ = 0;
    xkb_mod_mask_t altMask_ = 0;
    xkb_mod_mask_t levelThreeMask_ = 0;
    std::unordered_map<char32_t, Candidate> characters_;
    std::unordered_map<unsigned, std::size_t> keyIndexOfVirtualKey_;
    std::unordered_map<unsigned, std::size_t> keyIndexOfScanCode_;
};

}  // namespace garbolin::linux_backend
