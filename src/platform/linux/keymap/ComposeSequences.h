// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Which characters the Compose key and the keys after it type, by the
// locale's compose table: the shortest sequence for each character, found
// by feeding the table every key the keyboard types, one more at a time.

#include <xkbcommon/xkbcommon-compose.h>

#include <cstddef>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "KeyboardMap.h"
#include "base/SystemServices.h"

namespace garbolin::linux_backend {

class ComposeSequences {
  public:
    // The longest sequence searched, in keys after the Compose key.
    static constexpr std::size_t kMaxKeys = 3;

    // `levels`: what the keys type at the shift states the search may use,
    // in the keyboard's order. Without a table there is no sequence.
    ComposeSequences(std::span<const KeyLevel> levels, xkb_compose_table* table);

    // The keys after the Compose key that type the character: the fewest,
    // then the main block before the keypad, then fewer modifiers, then
    // those that end with a letter (the accent first, as with a dead key:
    // "', E" rather than "E, '"), then the keys the keyboard lists first.
    std::optional<std::vector<KeyStroke>> keysFor(char32_t character) const;

  private:
    struct Found {
        std::vector<std::size_t> path;  // indices into the typed keysyms
        bool keypad = false;
        int modifiers = 0;
        bool endsWithLetter = false;
    };
    bool betterThan(const Found& a, const Found& b) const;

    // Each keysym a key types, once: the best key and shift state for it.
    std::vector<KeyLevel> keysyms_;
    std::unordered_map<char32_t, Found> best_;
};

}  // namespace garbolin::linux_backend
