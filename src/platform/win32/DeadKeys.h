// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The characters that a dead key and one further key compose on a keyboard
// layout, found by pressing the keys through ToUnicodeEx.

#include <map>
#include <optional>

#include "platform/SystemServices.h"

namespace garbolin::win32 {

class DeadKeySequences {
  public:
    // Presses every dead key of the layout, and after each every key of the
    // main block, at the shift states none, Shift, AltGr and Shift+AltGr.
    // Leaves no dead key pending in the thread's keyboard state.
    // `layout` is the layout's HKL, which this header leaves undeclared.
    explicit DeadKeySequences(void* layout);

    // The best sequence that types the UTF-16 character: fewer modifiers
    // first, then the dead key the keyboard lists first, then the second
    // key.
    std::optional<DeadKeySequence> sequenceFor(wchar_t character) const;

  private:
    struct Found {
        DeadKeySequence sequence;
        int modifiers = 0;
        int deadOrder = 0;
        int secondOrder = 0;
        bool betterThan(const Found& other) const;
    };
    std::map<wchar_t, Found> best_;
};

}  // namespace garbolin::win32
