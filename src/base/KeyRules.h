// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The rules of the key search that both backends follow, whatever asks the
// keyboard: what counts as typed text, what a key's code types whatever its
// keymap says, how many modifier keys a shift state holds, and which of
// several dead-key sequences for one character wins.

#include <cstddef>
#include <optional>
#include <tuple>
#include <unordered_map>

#include "SystemServices.h"

namespace garbolin {

// What a key types as text: no C0 control character, no DEL and no C1
// control character (the C1 range is never typed).
constexpr bool isTypedText(char32_t c) {
    return c >= 0x20 && !(c >= 0x7F && c < 0xA0);
}

// The control characters of ASCII, C0 and DEL: the ones that Ctrl and the
// keys Backspace, Tab, Enter and Esc type.
constexpr bool isAsciiControl(char32_t c) {
    return c < 0x20 || c == 0x7F;
}

// The character that a key's virtual-key code decides, whatever its keymap
// types, as Windows' layouts all give it: Ctrl with a letter key types the
// control character of the key's letter (also where the layout writes
// other letters on it, Cyrillic or Greek ones), Ctrl+Enter a line feed,
// Ctrl+Backspace DEL, Tab a tab with or without Shift, and Ctrl+Break (the
// Cancel key) ETX. Nothing for every other key and shift state: the key
// types what its keymap gives. Both the key column and the window's key
// handling follow this rule, so that a key text the column shows for a
// control character selects that character's row.
constexpr std::optional<char32_t> characterOfKeyCode(unsigned virtualKey, unsigned shiftState) {
    constexpr unsigned kCancelKey = 0x03;
    constexpr unsigned kBackspaceKey = 0x08;
    constexpr unsigned kTabKey = 0x09;
    constexpr unsigned kEnterKey = 0x0D;
    if ((shiftState & kAltBit) != 0) {
        return std::nullopt;  // Alt or AltGr
    }
    const bool ctrl = (shiftState & kCtrlBit) != 0;
    if (virtualKey == kCancelKey) {
        return U'\x03';
    }
    if (virtualKey == kTabKey && !ctrl) {
        return U'\t';
    }
    if (!ctrl) {
        return std::nullopt;
    }
    if (virtualKey >= 'A' && virtualKey <= 'Z') {
        return static_cast<char32_t>(virtualKey - 'A' + 1);
    }
    if (shiftState == kCtrlBit && virtualKey == kEnterKey) {
        return U'\n';
    }
    if (shiftState == kCtrlBit && virtualKey == kBackspaceKey) {
        return U'\x7F';
    }
    return std::nullopt;
}

// The modifier keys held for a shift state: Shift, and AltGr (which the
// state writes as Ctrl and Alt) as one key.
constexpr int modifierKeys(unsigned shiftState) {
    return ((shiftState & kShiftBit) != 0 ? 1 : 0) + ((shiftState & kAltGrState) != 0 ? 1 : 0);
}

// Where a dead-key sequence stands among those that type the same
// character. `deadOrder` and `secondOrder` are the keys' places in the
// order in which the keyboard lists its keys (and their shift states).
struct SequenceRank {
    int modifiers = 0;  // modifier keys held for both keys
    bool keypad = false;
    std::size_t deadOrder = 0;
    std::size_t secondOrder = 0;

    // The main block before the keypad, as in the key column (a keypad
    // key only when nothing else types the character: many keyboards have
    // no keypad, and its digits need Num Lock), then fewer modifiers, then
    // the dead key the keyboard lists first, then the second key.
    constexpr bool betterThan(const SequenceRank& other) const {
        return std::tie(keypad, modifiers, deadOrder, secondOrder) <
               std::tie(other.keypad, other.modifiers, other.deadOrder, other.secondOrder);
    }
};

constexpr SequenceRank rankOfSequence(KeyStroke deadKey, KeyStroke secondKey, bool keypad,
                                      std::size_t deadOrder, std::size_t secondOrder) {
    return {modifierKeys(deadKey.shiftState) + modifierKeys(secondKey.shiftState), keypad,
            deadOrder, secondOrder};
}

// The best dead-key sequence found for each character so far.
template <typename Character>
class BestSequences {
  public:
    // Keeps the sequence for the character when it beats the one held.
    void offer(Character character, const DeadKeySequence& sequence, const SequenceRank& rank) {
        const auto [held, inserted] = best_.try_emplace(character, Entry{sequence, rank});
        if (!inserted && rank.betterThan(held->second.rank)) {
            held->second = Entry{sequence, rank};
        }
    }

    std::optional<DeadKeySequence> sequenceFor(Character character) const {
        const auto found = best_.find(character);
        if (found == best_.end()) {
            return std::nullopt;
        }
        return found->second.sequence;
    }

  private:
    struct Entry {
        DeadKeySequence sequence;
        SequenceRank rank;
    };
    std::unordered_map<Character, Entry> best_;
};

}  // namespace garbolin
