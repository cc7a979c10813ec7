// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "base/SystemServices.h"

namespace garbolin::ui {

// One key press as the window system sent it, before the toolkit made a
// key event of it.
using garbolin::NativeKeyPress;

// The key presses sent to the main window, kept until the window learns
// what became of each. An input method may keep a press to itself (a dead
// key, or the key that completes a composed character); such a press never
// arrives as a key event, yet its key-down must still be raised, in order.
// A press is matched to the key events of the same scan code, oldest
// first; a press still waiting when a later key event arrives, its key's
// release arrives or composed text arrives was kept by the input method.
class PendingKeyPresses {
  public:
    // What a key-press event found: the presses kept before it, whose
    // key-downs are due first, and whether its own key-down was already
    // raised for composed text.
    struct Arrival {
        std::vector<NativeKeyPress> kept;
        bool alreadyRaised = false;
        // Every press is recorded and this one was not: the event came
        // from no key (on Windows: an Alt code's character, typed on the
        // numeric keypad) and raises no key-down.
        bool fromNoKey = false;
    };

    // Every press the window system sends is recorded, not only those an
    // input method may keep (on Windows).
    void setEveryPressRecorded() { everyPressRecorded_ = true; }

    void record(NativeKeyPress press);

    // The toolkit asked about a shortcut for the press: it has reached
    // the window as a key event, even if a shortcut then takes it.
    std::vector<NativeKeyPress> shortcutAsked(std::uint32_t scanCode);
    // The key event of the press arrived.
    Arrival arrived(std::uint32_t scanCode);
    // The key's release arrived: its press, if still waiting, was kept.
    std::vector<NativeKeyPress> released(std::uint32_t scanCode);
    // Composed text arrived: every waiting press whose key-down is not
    // raised yet is due now. They stay for their key events to find.
    std::vector<NativeKeyPress> composed();
    // The window system says that the latest press of the scan code will
    // come as no key event (a dead key the toolkit drops): its key-down is
    // due now, once. It stays for a key event to find.
    std::vector<NativeKeyPress> dueWithoutEvent(std::uint32_t scanCode);
    // The window lost the keyboard: what is waiting will not be resolved.
    void clear() { presses_.clear(); }

  private:
    struct Entry {
        NativeKeyPress press;
        bool raised = false;  // its key-down was raised for composed text
        bool seen = false;    // the toolkit made a key event of it
    };
    using Entries = std::deque<Entry>;

    // The oldest entry of the scan code (that the toolkit has not seen,
    // when `unseenOnly`), or end().
    Entries::iterator find(std::uint32_t scanCode, bool unseenOnly);
    // Removes the entries before `end`, returning the kept ones not yet
    // raised.
    std::vector<NativeKeyPress> takeKeptBefore(Entries::iterator end);

    Entries presses_;
    bool everyPressRecorded_ = false;
};

}  // namespace garbolin::ui
