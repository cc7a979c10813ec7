// SPDX-License-Identifier: GPL-3.0-or-later
#include "CharacterSearch.h"

#include <tuple>
#include <utility>

#include "DeadKeySequences.h"
#include "base/KeyRules.h"

namespace garbolin::linux_backend {

namespace {

// The characters that Ctrl types with the key of '@', '[', '\', ']', '^' or
// '_': NUL and 27 to 31.
bool typesControlWithCtrl(char32_t ascii) {
    return ascii == U'@' || (ascii >= U'[' && ascii <= U'_');
}

class Search {
  public:
    Search(xkb_layout_index_t layout, std::span<const KeyboardKey> keys, const ShiftStates& states)
        : layout_(layout), keys_(keys), states_(states) {}

    void run();
    CharacterKeys take() { return std::move(best_); }

  private:
    bool keepsLevelWithControl(const KeyboardKey& key, const ShiftStateModifiers& mods) const;
    void offer(char32_t character, const KeyboardKey& key, const ShiftStateModifiers& mods,
               bool numLockOff = false);
    // The searches for the key of each character, in their own rules.
    void collectTypedText();
    void collectKeysOfControlCharacters();
    void collectControlWithKeys(const ShiftStateModifiers& control);
    void collectControlWithPunctuation();

    xkb_layout_index_t layout_;
    std::span<const KeyboardKey> keys_;
    const ShiftStates& states_;
    CharacterKeys best_;
};

// Whether the key stays on its level when Ctrl joins the other modifiers of
// `mods`: then Ctrl gives a control character of the key's own.
bool Search::keepsLevelWithControl(const KeyboardKey& key, const ShiftStateModifiers& mods) const {
    const ShiftStateModifiers* withoutControl = states_.find(mods.shiftState & ~kCtrlBit);
    return withoutControl &&
           xkb_state_key_get_level(mods.stateFor(key), key.keycode, layout_) ==
               xkb_state_key_get_level(withoutControl->stateFor(key), key.keycode, layout_);
}

void Search::offer(char32_t character, const KeyboardKey& key, const ShiftStateModifiers& mods,
                   bool numLockOff) {
    if (key.virtualKey == 0 || !key.pressable) {
        return;
    }
    const KeyCandidate candidate{mods.rank,
                                 key.position->keypad,
                                 numLockOff,
                                 key.keycode,
                                 {key.virtualKey, mods.shiftState}};
    const auto [held, inserted] = best_.try_emplace(character, candidate);
    if (!inserted && candidate.betterThan(held->second)) {
        held->second = candidate;
    }
}

void Search::run() {
    if (!states_.complete()) {
        return;
    }
    collectTypedText();
    collectKeysOfControlCharacters();
    if (const ShiftStateModifiers* control = states_.find(kCtrlBit)) {
        collectControlWithKeys(*control);
        collectControlWithPunctuation();
    }
}

void Search::collectTypedText() {
    const xkb_mod_mask_t controlOrAlt = states_.controlMask | states_.altMask;
    for (const ShiftStateModifiers& mods : states_.reachable) {
        const bool needsControlOrAlt = (mods.shiftState & kAltGrState) != 0 &&
                                       mods.shiftState != kAltGrState &&
                                       mods.shiftState != (kAltGrState | kShiftBit);
        const auto offerText = [&](const KeyboardKey& key, xkb_state* state, bool numLockOff) {
            const char32_t c = xkb_keysym_to_utf32(xkb_state_key_get_one_sym(state, key.keycode));
            if (!isTypedText(c)) {
                return;
            }
            // Ctrl or Alt that the key ignores gives no character of its own
            // (on Windows, Ctrl with a letter gives a control character).
            if (needsControlOrAlt && xkb_state_mod_mask_remove_consumed(
                                         state, key.keycode, mods.mask & controlOrAlt) != 0) {
                return;
            }
            offer(c, key, mods, numLockOff);
        };
        for (const KeyboardKey& key : keys_) {
            offerText(key, mods.stateFor(key), false);
            // Some layouts give the keypad characters of its own with Num
            // Lock off (±, ÷ and † on Neo).
            if (key.position->keypad && mods.numLockState) {
                offerText(key, mods.state.get(), true);
            }
        }
    }
}

// Backspace, Tab, Enter and Esc type their control character themselves
// (Delete types none).
void Search::collectKeysOfControlCharacters() {
    for (const unsigned shiftState : {0U, kShiftBit}) {
        const ShiftStateModifiers* mods = states_.find(shiftState);
        if (!mods) {
            continue;
        }
        for (const KeyboardKey& key : keys_) {
            const xkb_keysym_t sym = mods->symOf(key);
            const char32_t c = xkb_keysym_to_utf32(sym);
            if (c != 0 && isAsciiControl(c) && sym != XKB_KEY_Delete && sym != XKB_KEY_KP_Delete) {
                offer(c, key, *mods);
            }
        }
    }
}

// The control characters that a key's code decides with Ctrl (a letter's,
// a line feed with Enter, DEL with Backspace), by the rule the window's key
// handling follows too; a dead key types none.
void Search::collectControlWithKeys(const ShiftStateModifiers& control) {
    for (const KeyboardKey& key : keys_) {
        const auto c = characterOfKeyCode(key.virtualKey, control.shiftState);
        if (c && isAsciiControl(*c) && !isDeadKeysym(control.symOf(key))) {
            offer(*c, key, control);
        }
    }
}

// The rest of the C0 range: Ctrl with the key of '@', '[', '\', ']', '^' or
// '_', Shift included where the character needs it.
void Search::collectControlWithPunctuation() {
    for (const unsigned shiftState : {kCtrlBit, kCtrlBit | kShiftBit}) {
        const ShiftStateModifiers* mods = states_.find(shiftState);
        const ShiftStateModifiers* withoutControl = states_.find(shiftState & ~kCtrlBit);
        if (!mods || !withoutControl) {
            continue;
        }
        for (const KeyboardKey& key : keys_) {
            const char32_t ascii = xkb_keysym_to_utf32(withoutControl->symOf(key));
            // A key whose code decides what it types with Ctrl types no
            // punctuation's control character.
            if (!key.hasRole && typesControlWithCtrl(ascii) &&
                !characterOfKeyCode(key.virtualKey, shiftState) &&
                keepsLevelWithControl(key, *mods)) {
                offer(ascii & 0x1F, key, *mods);
            }
        }
    }
}

}  // namespace

// Keys of the main block come before the keypad, whatever their shift
// state, as the layouts of Windows list the keypad last: "*" is Shift+8 on
// a US keyboard, not the keypad's key that a laptop may not have. Among
// keys of the same block the lower shift level wins, then the lower key;
// on the keypad, what it types with Num Lock on comes first.
bool KeyCandidate::betterThan(const KeyCandidate& other) const {
    return std::tie(keypad, numLockOff, rank, keycode) <
           std::tie(other.keypad, other.numLockOff, other.rank, other.keycode);
}

CharacterKeys findCharacterKeys(xkb_layout_index_t layout, std::span<const KeyboardKey> keys,
                                const ShiftStates& states) {
    Search search(layout, keys, states);
    search.run();
    return search.take();
}

}  // namespace garbolin::linux_backend
