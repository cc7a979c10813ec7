// SPDX-License-Identifier: GPL-3.0-or-later
#include "ComposeSequences.h"

#include <tuple>

#include "ComposeTable.h"
#include "KeyPositions.h"
#include "base/KeyRules.h"

namespace garbolin::linux_backend {

namespace {

// Keysyms the compose state passes over (modifiers and locks), the Compose
// key itself, and no keysym at all: never a step of a sequence.
bool isStep(xkb_keysym_t keysym) {
    const bool modifier = (keysym >= XKB_KEY_Shift_L && keysym <= XKB_KEY_Hyper_R) ||
                          (keysym >= XKB_KEY_ISO_Lock && keysym <= XKB_KEY_ISO_Last_Group_Lock) ||
                          keysym == XKB_KEY_Mode_switch || keysym == XKB_KEY_Num_Lock;
    return keysym != XKB_KEY_NoSymbol && keysym != XKB_KEY_Multi_key && !modifier;
}

// Ranks a way of typing one keysym: the main block first, then fewer
// modifiers; otherwise the first listed stays.
bool betterLevel(const KeyLevel& a, const KeyLevel& b) {
    return std::tuple(a.keypad, modifierKeys(a.shiftState)) <
           std::tuple(b.keypad, modifierKeys(b.shiftState));
}

}  // namespace

ComposeSequences::ComposeSequences(std::span<const KeyLevel> levels, xkb_compose_table* table) {
    const XkbComposeStatePtr state(
        table != nullptr ? xkb_compose_state_new(table, XKB_COMPOSE_STATE_NO_FLAGS) : nullptr);
    if (!state) {
        return;
    }
    std::unordered_map<xkb_keysym_t, std::size_t> indexOfKeysym;
    for (const KeyLevel& level : levels) {
        if (!isStep(level.keysym)) {
            continue;
        }
        const auto [held, inserted] = indexOfKeysym.try_emplace(level.keysym, keysyms_.size());
        if (inserted) {
            keysyms_.push_back(level);
        } else if (betterLevel(level, keysyms_[held->second])) {
            keysyms_[held->second] = level;
        }
    }

    // Breadth first: every sequence of n keys that the table still
    // continues is tried with each keysym, so that the first length at
    // which a character comes is its shortest.
    std::vector<std::vector<std::size_t>> prefixes{{}};
    for (std::size_t length = 1; length <= kMaxKeys && !prefixes.empty(); ++length) {
        std::vector<std::vector<std::size_t>> continued;
        for (const std::vector<std::size_t>& prefix : prefixes) {
            for (std::size_t next = 0; next < keysyms_.size(); ++next) {
                xkb_compose_state_reset(state.get());
                xkb_compose_state_feed(state.get(), XKB_KEY_Multi_key);
                for (const std::size_t step : prefix) {
                    xkb_compose_state_feed(state.get(), keysyms_[step].keysym);
                }
                xkb_compose_state_feed(state.get(), keysyms_[next].keysym);
                const xkb_compose_status status = xkb_compose_state_get_status(state.get());
                if (status == XKB_COMPOSE_COMPOSING && length < kMaxKeys) {
                    continued.push_back(prefix);
                    continued.back().push_back(next);
                    continue;
                }
                if (status != XKB_COMPOSE_COMPOSED) {
                    continue;
                }
                const char32_t character = composedCharacter(state.get());
                if (!isTypedText(character)) {
                    continue;
                }
                Found found{prefix, false, 0};
                found.path.push_back(next);
                for (const std::size_t step : found.path) {
                    found.keypad = found.keypad || keysyms_[step].keypad;
                    found.modifiers += modifierKeys(keysyms_[step].shiftState);
                }
                found.endsWithLetter = isLatinLetter(keysyms_[next].keysym);
                const auto [held, inserted] = best_.try_emplace(character, found);
                if (!inserted && held->second.path.size() == length &&
                    betterThan(found, held->second)) {
                    held->second = std::move(found);
                }
            }
        }
        prefixes = std::move(continued);
    }
}

bool ComposeSequences::betterThan(const Found& a, const Found& b) const {
    // The keysyms' indices follow the keyboard's order of their keys.
    const bool aLater = !a.endsWithLetter;
    const bool bLater = !b.endsWithLetter;
    return std::tie(a.keypad, a.modifiers, aLater, a.path) <
           std::tie(b.keypad, b.modifiers, bLater, b.path);
}

std::optional<std::vector<KeyStroke>> ComposeSequences::keysFor(char32_t character) const {
    const auto found = best_.find(character);
    if (found == best_.end()) {
        return std::nullopt;
    }
    std::vector<KeyStroke> keys;
    for (const std::size_t step : found->second.path) {
        keys.push_back({keysyms_[step].virtualKey, keysyms_[step].shiftState});
    }
    return keys;
}

}  // namespace garbolin::linux_backend
