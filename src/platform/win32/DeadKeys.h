// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The characters that a dead key and one further key compose on a keyboard
// layout, found by pressing the keys through ToUnicodeEx.

#include <functional>
#include <optional>
#include <span>
#include <string>

#include "base/KeyRules.h"
#include "base/SystemServices.h"

namespace garbolin::win32 {

// A key of the keyboard: its virtual key and scan code.
struct LayoutKey {
    unsigned virtualKey = 0;
    unsigned scanCode = 0;
};

// Presses a key at a shift state and answers as ToUnicodeEx does: the
// number of UTF-16 units written to `typed`, -1 for a dead key (its spacing
// form then in `typed`), 0 for nothing typed. A dead key stays pending for
// the next press.
using KeyPress = std::function<int(const LayoutKey& key, unsigned shiftState, std::wstring& typed)>;

class DeadKeySequences {
  public:
    // Presses every dead key of the layout, and after each every key of the
    // main block, at the shift states none, Shift, AltGr and Shift+AltGr.
    // Leaves no dead key pending in the thread's keyboard state.
    // `layout` is the layout's HKL, which this header leaves undeclared.
    explicit DeadKeySequences(void* layout);

    // The search itself: `keys` in the keyboard's order, pressed through
    // `press`; space drops a dead key left pending.
    DeadKeySequences(std::span<const LayoutKey> keys, const KeyPress& press);

    // The best sequence that types the UTF-16 character, by SequenceRank
    // (the search presses no keypad key).
    std::optional<DeadKeySequence> sequenceFor(wchar_t character) const;

  private:
    BestSequences<wchar_t> best_;
};

}  // namespace garbolin::win32
