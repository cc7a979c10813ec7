// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

#include "keys/PendingKeyPresses.h"

namespace garbolin::ui {

// Reads the key messages Windows sends to the main window, before the
// toolkit makes key events of them. Every key-down message is recorded in
// the pending presses; a dead-character message says that the press before
// it was a dead key, whose key event the toolkit drops: its key-down is due
// at once, as Windows raises it. The toolkit hands each message over twice,
// as the event loop takes it from the queue and again in the window
// procedure; the second is skipped. OS-free, so that it can be tested
// anywhere.
class WindowsKeyMessages {
  public:
    // The message numbers it reads.
    static constexpr unsigned kKeyDown = 0x0100;         // WM_KEYDOWN
    static constexpr unsigned kDeadChar = 0x0103;        // WM_DEADCHAR
    static constexpr unsigned kSystemKeyDown = 0x0104;   // WM_SYSKEYDOWN
    static constexpr unsigned kSystemDeadChar = 0x0107;  // WM_SYSDEADCHAR

    explicit WindowsKeyMessages(PendingKeyPresses& pending) : pending_(pending) {}

    // One message (its number, parameters and time): the presses whose
    // key-downs are due now.
    std::vector<NativeKeyPress> message(unsigned message, std::uintptr_t wParam,
                                        std::intptr_t lParam, std::uint32_t time);

    // The scan code a key message carries, with its extended-key bit, as
    // the toolkit reports it for the key's event.
    static std::uint32_t scanCodeOf(std::intptr_t lParam) {
        return static_cast<std::uint32_t>((static_cast<std::uintptr_t>(lParam) >> 16) & 0x1FF);
    }

  private:
    struct Message {
        unsigned number = 0;
        std::uintptr_t wParam = 0;
        std::intptr_t lParam = 0;
        std::uint32_t time = 0;
        friend bool operator==(const Message&, const Message&) = default;
    };

    PendingKeyPresses& pending_;
    Message last_;
};

}  // namespace garbolin::ui
