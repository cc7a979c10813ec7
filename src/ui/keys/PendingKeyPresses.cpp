// SPDX-License-Identifier: GPL-3.0-or-later
#include "keys/PendingKeyPresses.h"

#include <algorithm>

namespace garbolin::ui {

namespace {

// Presses nobody resolves (their release went to another window) must not
// pile up.
constexpr std::size_t kMaxWaiting = 32;

}  // namespace

void PendingKeyPresses::record(NativeKeyPress press) {
    // At the limit the oldest press gives way, and its key-down is never raised from here.
    if (presses_.size() == kMaxWaiting) {
        presses_.pop_front();
    }
    presses_.push_back(Entry{press});
}

PendingKeyPresses::Entries::iterator PendingKeyPresses::find(std::uint32_t scanCode,
                                                             bool unseenOnly) {
    return std::find_if(presses_.begin(), presses_.end(), [&](const Entry& entry) {
        return entry.press.scanCode == scanCode && !(unseenOnly && entry.seen);
    });
}

std::vector<NativeKeyPress> PendingKeyPresses::takeKeptBefore(Entries::iterator end) {
    std::vector<NativeKeyPress> kept;
    for (auto it = presses_.begin(); it != end; ++it) {
        // A seen press has its own key event and a raised one has had its key-down; both are
        // dropped without being returned, so neither counts twice.
        if (!it->raised && !it->seen) {
            kept.push_back(it->press);
        }
    }
    // The entry at `end` stays and becomes the front of the queue, which arrived() relies on.
    presses_.erase(presses_.begin(), end);
    return kept;
}

std::vector<NativeKeyPress> PendingKeyPresses::shortcutAsked(std::uint32_t scanCode) {
    // An entry already seen may still wait here if a shortcut took its key; skipping it lets a
    // second press of that key find its own entry.
    auto match = find(scanCode, true);
    if (match == presses_.end()) {
        return {};
    }
    // With A, B and C waiting, a question about C returns A and B and leaves C, marked seen, for
    // arrived() or released() to remove.
    match->seen = true;
    return takeKeptBefore(match);
}

PendingKeyPresses::Arrival PendingKeyPresses::arrived(std::uint32_t scanCode) {
    auto match = find(scanCode, false);
    if (match == presses_.end()) {
        return {{}, false, everyPressRecorded_};
    }
    const bool raised = match->raised;
    Arrival arrival{takeKeptBefore(match), raised, false};
    presses_.pop_front();  // the match itself
    return arrival;
}

std::vector<NativeKeyPress> PendingKeyPresses::released(std::uint32_t scanCode) {
    auto match = find(scanCode, false);
    if (match == presses_.end()) {
        return {};
    }
    // The range includes the match itself, so a press neither seen nor raised by its release is
    // returned last, after the older ones.
    return takeKeptBefore(std::next(match));
}

std::vector<NativeKeyPress> PendingKeyPresses::dueWithoutEvent(std::uint32_t scanCode) {
    // Searched from the newest end, since the notice concerns the press just recorded, not an
    // older one of the same key.
    const auto latest = std::find_if(presses_.rbegin(), presses_.rend(), [&](const Entry& entry) {
        return entry.press.scanCode == scanCode && !entry.seen;
    });
    if (latest == presses_.rend() || latest->raised) {
        return {};
    }
    // The mark keeps composed() and takeKeptBefore() from returning the press again, and arrived()
    // reports it as alreadyRaised.
    latest->raised = true;
    return {latest->press};
}

std::vector<NativeKeyPress> PendingKeyPresses::composed() {
    std::vector<NativeKeyPress> due;
    for (Entry& entry : presses_) {
        if (!entry.raised && !entry.seen) {
            entry.raised = true;
            due.push_back(entry.press);
        }
    }
    return due;
}

}  // namespace garbolin::ui
