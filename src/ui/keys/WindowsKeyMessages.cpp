// SPDX-License-Identifier: GPL-3.0-or-later
#include "keys/WindowsKeyMessages.h"

namespace garbolin::ui {

std::vector<NativeKeyPress> WindowsKeyMessages::message(unsigned message, std::uintptr_t wParam,
                                                        std::intptr_t lParam, std::uint32_t time) {
    const bool read = message == kKeyDown || message == kSystemKeyDown || message == kDeadChar ||
                      message == kSystemDeadChar;
    // Other messages leave last_ untouched, so one that comes between the two deliveries does not
    // hide the second.
    if (!read) {
        return {};
    }
    const Message current{message, wParam, lParam, time};
    // The time is compared too: a held key's repeats can be equal in all the rest.
    if (current == last_) {
        return {};  // the same message, handed over a second time
    }
    last_ = current;
    switch (message) {
        case kKeyDown:
        case kSystemKeyDown:
            // An lParam of 0x01480001 gives scan code 0x148: the extended-key bit 0x100 over 0x48.
            pending_.record({scanCodeOf(lParam), static_cast<std::uint32_t>(wParam & 0xFF)});
            return {};
        case kDeadChar:
        case kSystemDeadChar:
            // Here wParam holds a character, not a virtual key, so the scan code alone finds the
            // recorded press.
            return pending_.dueWithoutEvent(scanCodeOf(lParam));
        default:
            return {};
    }
}

}  // namespace garbolin::ui
