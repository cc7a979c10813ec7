// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include "base/Bilingual.h"
#include "base/SystemServices.h"

namespace garbolin::core {

// The modifier words for a shift state: "Mayús+ AltGr+ " / "Shift+ AltGr+ "
// for 7, "AltGr+ " for 6, else the pieces of bits 1, 2 and 4 in order.
std::string modifierPrefix(unsigned shiftState, bool spanishUi);

// The system's name of the key with a virtual key, found through its scan
// code; empty when the key has none.
std::string keyNameOfVirtualKey(unsigned virtualKey, const SystemServices& services);

// What a key text ends with when its keypad key types the character only
// with Num Lock off.
inline constexpr Bilingual kNumLockOffSuffix = {" (Bloq Num desactivado)", " (Num Lock off)"};

// The key text of a code: prefix and key name, and the Num Lock suffix where
// it is needed; empty when no key types it; always "Ctrl+ C" for code 3.
std::string keyText(std::uint8_t code, const SystemServices& services, bool spanishUi);

}  // namespace garbolin::core
