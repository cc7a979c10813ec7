// SPDX-License-Identifier: GPL-3.0-or-later
#include "AboutBox.h"

#include "InterfaceLanguage.h"

namespace garbolin::core {

// Picks the About box's language from the layout handle, then from its switch label.
bool aboutOpensInSpanish(std::uint32_t layoutHandle) {
    return isSpanishLayout(layoutHandle);
}

// The comparison is case-sensitive, and an unknown label gives Spanish.
bool aboutSwitchToSpanish(std::string_view currentSwitchLabel) {
    return currentSwitchLabel != kAboutTexts.switchLabel.spanish;
}

}  // namespace garbolin::core
