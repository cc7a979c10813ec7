// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The characters that a dead key and one further key compose on a keyboard
// layout, found by pressing the keys through ToUnicodeEx.

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>

#include "platform/SystemServices.h"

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

    // The best sequence that types the UTF-16 character: fewer modifiers
    // first, then the dead key the keyboard lists first, then the second
    // key.
    std::optional<DeadKeySequence> sequenceFor(wchar_t character) const;

  private:
    struct Found {
        DeadKeySequence sequence;
        int modifiers = 0;
        std::size_t deadOrder = 0;
        std::size_t secondOrder = 0;
        bool betterThan(const Found& other) const;
    };
    std::map<wchar_t, Found> best_;
};

}  // namespace garbolin::win32
