// SPDX-License-Identifier: GPL-3.0-or-later
#include "DeadKeySequences.h"

#include <string_view>

#include "base/KeyRules.h"

namespace garbolin::linux_backend {

// The keysym numbering keeps dead keys in three separate runs, and the gap after dead_currency
// belongs to other keysyms, such as AccessX_Enable. One range from the first to the last would
// take those for dead keys. Both ends of each run count.
bool isDeadKeysym(xkb_keysym_t keysym) {
    return (keysym >= XKB_KEY_dead_grave && keysym <= XKB_KEY_dead_currency) ||
           (keysym >= XKB_KEY_dead_a && keysym <= XKB_KEY_dead_greek) ||
           (keysym >= XKB_KEY_dead_lowline && keysym <= XKB_KEY_dead_longsolidusoverlay);
}

DeadKeySequences::DeadKeySequences(std::span<const KeyLevel> levels, xkb_compose_table* table) {
    const XkbComposeStatePtr state(
        table != nullptr ? xkb_compose_state_new(table, XKB_COMPOSE_STATE_NO_FLAGS) : nullptr);
    // No table, or a state the library could not create, leaves best_ empty.
    if (!state) {
        return;
    }
    for (std::size_t d = 0; d < levels.size(); ++d) {
        const KeyLevel& dead = levels[d];
        if (!isDeadKeysym(dead.keysym)) {
            continue;
        }
        xkb_compose_state_reset(state.get());
        xkb_compose_state_feed(state.get(), dead.keysym);
        // This test on the first key alone spares the inner loop, which tries every level as the
        // second key, dead ones included.
        if (xkb_compose_state_get_status(state.get()) != XKB_COMPOSE_COMPOSING) {
            continue;  // no sequence of the table begins with it
        }
        for (std::size_t s = 0; s < levels.size(); ++s) {
            const KeyLevel& second = levels[s];
            // Each pair starts from a clean state; otherwise a pair left in the middle of a longer
            // sequence would take the next dead key as its continuation.
            xkb_compose_state_reset(state.get());
            xkb_compose_state_feed(state.get(), dead.keysym);
            xkb_compose_state_feed(state.get(), second.keysym);
            // A sequence that needs a third key is still composing here, so it is left out.
            if (xkb_compose_state_get_status(state.get()) != XKB_COMPOSE_COMPOSED) {
                continue;
            }
            const char32_t character = composedCharacter(state.get());
            if (!isTypedText(character)) {
                continue;
            }
            const KeyStroke deadStroke{dead.virtualKey, dead.shiftState};
            const KeyStroke secondStroke{second.virtualKey, second.shiftState};
            // The positions d and s go into the rank, so the order of `levels` can matter to which
            // sequence is kept.
            best_.offer(
                character, {deadStroke, secondStroke, {}},
                rankOfSequence(deadStroke, secondStroke, dead.keypad || second.keypad, d, s));
        }
    }
}

std::optional<DeadKeySequence> DeadKeySequences::sequenceFor(char32_t character) const {
    return best_.sequenceFor(character);
}

}  // namespace garbolin::linux_backend
