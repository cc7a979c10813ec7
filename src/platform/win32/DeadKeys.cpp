// SPDX-License-Identifier: GPL-3.0-or-later
#include "DeadKeys.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "AnsiText.h"

namespace garbolin::win32 {

namespace {

constexpr std::array<unsigned, 4> kShiftStates = {0, kShiftBit, kAltGrState,
                                                  kShiftBit | kAltGrState};

// The keys of the main block, by scan code: the number row to the space
// bar, and the extra keys of ISO, Brazilian and Japanese keyboards. The
// keypad is left out: Num Lock decides what it types.
constexpr unsigned kFirstScanCode = 0x02;
constexpr unsigned kSpaceScanCode = 0x39;
constexpr std::array<unsigned, 3> kExtraScanCodes = {0x56, 0x73, 0x7D};

constexpr LayoutKey kSpaceKey{VK_SPACE, kSpaceScanCode};

std::vector<LayoutKey> mainBlockKeys(HKL layout) {
    std::vector<LayoutKey> keys;
    const auto add = [&](unsigned scanCode) {
        const UINT virtualKey = MapVirtualKeyExW(scanCode, MAPVK_VSC_TO_VK, layout);
        if (virtualKey != 0) {
            keys.push_back({virtualKey, scanCode});
        }
    };
    for (unsigned scanCode = kFirstScanCode; scanCode <= kSpaceScanCode; ++scanCode) {
        add(scanCode);
    }
    for (const unsigned scanCode : kExtraScanCodes) {
        add(scanCode);
    }
    return keys;
}

// ToUnicodeEx on a keyboard state of its own, with only the shift state's
// modifiers down.
int pressOnLayout(HKL layout, const LayoutKey& key, unsigned shiftState, std::wstring& typed) {
    BYTE state[256] = {};
    if ((shiftState & kShiftBit) != 0) {
        state[VK_SHIFT] = state[VK_LSHIFT] = 0x80;
    }
    if ((shiftState & kAltGrState) == kAltGrState) {
        state[VK_CONTROL] = state[VK_LCONTROL] = 0x80;
        state[VK_MENU] = state[VK_RMENU] = 0x80;
    }
    wchar_t buffer[8] = {};
    const int result = ToUnicodeEx(key.virtualKey, key.scanCode, state, buffer, 8, 0, layout);
    typed.assign(buffer, result < 0 ? 1 : static_cast<std::size_t>(std::min(result, 8)));
    return result;
}

}  // namespace

DeadKeySequences::DeadKeySequences(void* layout)
    : DeadKeySequences(mainBlockKeys(static_cast<HKL>(layout)),
                       [layout](const LayoutKey& key, unsigned shiftState, std::wstring& typed) {
                           return pressOnLayout(static_cast<HKL>(layout), key, shiftState, typed);
                       }) {}

DeadKeySequences::DeadKeySequences(std::span<const LayoutKey> keys, const KeyPress& press) {
    std::wstring typed;
    // Space completes a pending dead key, as often as a chain of dead keys
    // needs; nothing is left for the user's next key.
    const auto clearDeadKey = [&press] {
        std::wstring completed;
        for (int i = 0; i < 4; ++i) {
            if (press(kSpaceKey, 0, completed) >= 0) {
                return;
            }
        }
    };
    clearDeadKey();
    for (std::size_t d = 0; d < keys.size(); ++d) {
        const LayoutKey& dead = keys[d];
        // The legend: the spacing accent the key types unshifted.
        std::string legend;
        if (press(dead, 0, typed) < 0) {
            legend = wideToUtf8(typed);
        }
        clearDeadKey();
        for (const unsigned deadState : kShiftStates) {
            const bool isDead = press(dead, deadState, typed) < 0;
            clearDeadKey();
            if (!isDead) {
                continue;
            }
            for (std::size_t s = 0; s < keys.size(); ++s) {
                for (const unsigned secondState : kShiftStates) {
                    press(dead, deadState, typed);
                    const int count = press(keys[s], secondState, typed);
                    clearDeadKey();
                    if (count != 1 || !isTypedText(typed[0])) {
                        continue;  // not one composed character
                    }
                    const KeyStroke deadStroke{dead.virtualKey, deadState};
                    const KeyStroke secondStroke{keys[s].virtualKey, secondState};
                    best_.offer(typed[0], {deadStroke, secondStroke, legend},
                                rankOfSequence(deadStroke, secondStroke, false, d, s));
                }
            }
        }
    }
}

std::optional<DeadKeySequence> DeadKeySequences::sequenceFor(wchar_t character) const {
    return best_.sequenceFor(character);
}

}  // namespace garbolin::win32
