// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyColumn.h"

#include "base/Bilingual.h"

namespace garbolin::core {

namespace {

// Builds the text that names the keys typing a character. keyText splits the 16-bit scan result
// into a shift state (high byte) and a virtual key (low byte), turns the first into modifier words
// and looks up the second by its scan code. A high byte equal to this value means that no key
// types the character.
constexpr unsigned kNoKeyState = 0xFF;

constexpr Bilingual kShiftName = {"Mayús+ ", "Shift+ "};

// Code 3 always reads the same, whatever the layout reports for it.
constexpr std::uint8_t kCtrlCCode = 3;
constexpr std::string_view kCtrlCText = "Ctrl+ C";

}  // namespace

std::string modifierPrefix(unsigned shiftState, bool spanishUi) {
    const std::string_view shift = kShiftName.pick(spanishUi);
    constexpr std::string_view altGr = "AltGr+ ";
    // The two AltGr states are matched whole before the single bits are tested; otherwise 7 would
    // read "Shift+ Ctrl+ Alt+ ".
    if (shiftState == (kShiftBit | kAltGrState)) {
        return std::string(shift).append(altGr);
    }
    if (shiftState == kAltGrState) {
        return std::string(altGr);
    }
    std::string prefix;
    if ((shiftState & kShiftBit) != 0) {
        prefix += shift;
    }
    if ((shiftState & kCtrlBit) != 0) {
        prefix += "Ctrl+ ";
    }
    if ((shiftState & kAltBit) != 0) {
        prefix += "Alt+ ";
    }
    return prefix;
}

std::string keyNameOfVirtualKey(unsigned virtualKey, const SystemServices& services) {
    const unsigned scanCode = services.scanCodeOfVirtualKey(virtualKey);
    return scanCode != 0 ? services.keyNameOfScanCode(scanCode) : std::string();
}

std::string keyText(std::uint8_t code, const SystemServices& services, bool spanishUi) {
    if (code == kCtrlCCode) {
        return std::string(kCtrlCText);
    }
    // The cast drops any sign extension: -1 becomes 0xFFFF, whose high byte then equals
    // kNoKeyState.
    const auto scan = static_cast<std::uint16_t>(services.vkKeyScan(code));
    const unsigned shiftState = scan >> 8;
    if (shiftState == kNoKeyState) {
        return {};
    }
    const unsigned virtualKey = scan & 0xFF;
    std::string text =
        modifierPrefix(shiftState, spanishUi) + keyNameOfVirtualKey(virtualKey, services);
    if (services.keyNeedsNumLockOff(code)) {
        text += kNumLockOffSuffix.pick(spanishUi);
    }
    return text;
}

}  // namespace garbolin::core
