// SPDX-License-Identifier: GPL-3.0-or-later
#include "DeadKeys.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <string>
#include <tuple>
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

struct Key {
    UINT virtualKey = 0;
    UINT scanCode = 0;
    int order = 0;
};

std::vector<Key> mainBlockKeys(HKL layout) {
    std::vector<Key> keys;
    const auto add = [&](unsigned scanCode) {
        const UINT virtualKey = MapVirtualKeyExW(scanCode, MAPVK_VSC_TO_VK, layout);
        if (virtualKey != 0) {
            keys.push_back({virtualKey, scanCode, static_cast<int>(keys.size())});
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

int modifierKeys(unsigned shiftState) {
    return ((shiftState & kShiftBit) != 0 ? 1 : 0) + ((shiftState & kAltGrState) != 0 ? 1 : 0);
}

// Presses keys through ToUnicodeEx on a keyboard state of its own.
class KeyProbe {
  public:
    explicit KeyProbe(HKL layout)
        : layout_(layout), spaceScanCode_(MapVirtualKeyExW(VK_SPACE, MAPVK_VK_TO_VSC, layout)) {}

    // What the key types at the shift state: the count ToUnicodeEx returns
    // (-1 for a dead key, whose spacing form is then in `text`).
    int press(const Key& key, unsigned shiftState, std::wstring& text) {
        BYTE state[256] = {};
        if ((shiftState & kShiftBit) != 0) {
            state[VK_SHIFT] = state[VK_LSHIFT] = 0x80;
        }
        if ((shiftState & kAltGrState) == kAltGrState) {
            state[VK_CONTROL] = state[VK_LCONTROL] = 0x80;
            state[VK_MENU] = state[VK_RMENU] = 0x80;
        }
        wchar_t buffer[8] = {};
        const int result = ToUnicodeEx(key.virtualKey, key.scanCode, state, buffer, 8, 0, layout_);
        text.assign(buffer, result < 0 ? 1 : static_cast<std::size_t>(std::min(result, 8)));
        return result;
    }

    // Drops a dead key still pending: space completes it, as often as a
    // chain of dead keys needs.
    void clearDeadKey() {
        const BYTE state[256] = {};
        wchar_t buffer[8];
        for (int i = 0; i < 4; ++i) {
            if (ToUnicodeEx(VK_SPACE, spaceScanCode_, state, buffer, 8, 0, layout_) >= 0) {
                return;
            }
        }
    }

  private:
    HKL layout_;
    UINT spaceScanCode_;
};

}  // namespace

bool DeadKeySequences::Found::betterThan(const Found& other) const {
    return std::tie(modifiers, deadOrder, secondOrder) <
           std::tie(other.modifiers, other.deadOrder, other.secondOrder);
}

DeadKeySequences::DeadKeySequences(void* layoutHandle) {
    const auto layout = static_cast<HKL>(layoutHandle);
    const std::vector<Key> keys = mainBlockKeys(layout);
    KeyProbe probe(layout);
    std::wstring text;
    probe.clearDeadKey();
    for (const Key& dead : keys) {
        // The legend: the spacing accent the key types unshifted.
        std::string legend;
        if (probe.press(dead, 0, text) < 0) {
            legend = wideToUtf8(text);
        }
        probe.clearDeadKey();
        for (const unsigned deadState : kShiftStates) {
            const bool isDead = probe.press(dead, deadState, text) < 0;
            probe.clearDeadKey();
            if (!isDead) {
                continue;
            }
            for (const Key& second : keys) {
                for (const unsigned secondState : kShiftStates) {
                    probe.press(dead, deadState, text);
                    const int typed = probe.press(second, secondState, text);
                    probe.clearDeadKey();
                    if (typed != 1 || text[0] < 0x20 || (text[0] >= 0x7F && text[0] < 0xA0)) {
                        continue;  // not one composed character
                    }
                    const Found found{
                        {{dead.virtualKey, deadState}, {second.virtualKey, secondState}, legend},
                        modifierKeys(deadState) + modifierKeys(secondState),
                        dead.order,
                        second.order};
                    const auto [it, inserted] = best_.try_emplace(text[0], found);
                    if (!inserted && found.betterThan(it->second)) {
                        it->second = found;
                    }
                }
            }
        }
    }
}

std::optional<DeadKeySequence> DeadKeySequences::sequenceFor(wchar_t character) const {
    const auto found = best_.find(character);
    if (found == best_.end()) {
        return std::nullopt;
    }
    return found->second.sequence;
}

}  // namespace garbolin::win32
