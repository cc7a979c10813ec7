// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

#include "base/Bilingual.h"

#include "Geometry.h"

namespace garbolin::core {

enum class Bubble {
    FontList,          // ComboBox1ContextPopup
    CopyButton,        // BitBtn2ContextPopup
    SystemLanguage,    // Label2ContextPopup
    KeyboardLanguage,  // Label5ContextPopup
    SettingsButton,    // PopupMenu1Popup
    KeyboardType,      // Label4ContextPopup
    WhatIsThis,        // Quesesto1Click
};

std::string_view bubbleText(Bubble bubble, bool spanishUi);

// The bubble's outer frame from the main window's outer frame as it stands,
// the font list's present width and the bubble's designed outer frame: top
// = main top + offset, left = main right edge - offset, width = font list
// width + addend, height = half the designed height (rounded down) +
// addend. "What is this?" keeps its designed left and size; only its top
// follows the main window.
Rect bubbleGeometry(Bubble bubble, const Rect& mainWindowFrame, int fontListWidth,
                    const Rect& designedBubbleFrame);

// The close mark's tooltip, in both languages.
inline constexpr std::string_view kBubbleCloseHint = "Cerrar";

// The name of a bubble's window, which window lists and screen readers
// show (the bubble itself has no title bar).
inline constexpr Bilingual kBubbleWindowName = {"Ayuda", "Help"};

}  // namespace garbolin::core
