// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Which characters a dead key and one further key compose, as the desktop
// composes them: the keymap's dead keysyms fed, with every key that
// follows, to a compose state of the locale's compose table.

#include <xkbcommon/xkbcommon-compose.h>

#include <memory>
#include <optional>
#include <span>
#include <string>

#include "ComposeTable.h"
#include "KeyboardMap.h"
#include "XkbHandles.h"
#include "base/KeyRules.h"
#include "base/SystemServices.h"

namespace garbolin::linux_backend {

// Whether a keysym is a dead key.
bool isDeadKeysym(xkb_keysym_t keysym);

class DeadKeySequences {
  public:
    // `levels`: what the keys type at the shift states the search may use,
    // in the keyboard's order. Without a table there is no sequence.
    DeadKeySequences(std::span<const KeyLevel> levels, xkb_compose_table* table);

    // The best sequence that types the character, by SequenceRank.
    std::optional<DeadKeySequence> sequenceFor(char32_t character) const;

  private:
    BestSequences<char32_t> best_;
};

}  // namespace garbolin::linux_backend
