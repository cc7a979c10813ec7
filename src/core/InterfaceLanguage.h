// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "base/SystemServices.h"

namespace garbolin::core {

// True when the primary language of an input-locale handle is Spanish:
// the low 10 bits of its low word are 10.
bool isSpanishLayout(std::uint32_t layoutHandle);

struct LanguageChoice {
    bool spanishUi = false;
    // The layout-name query failed: the window shows
    // kLayoutNameFailureMessage before going on.
    bool layoutNameFailed = false;
};

// Reads the active layout, asks for its name (only its success counts) and
// decides the interface language.
LanguageChoice chooseInterfaceLanguage(const SystemServices& services);

// Shown in Spanish since the language is not yet known.
inline constexpr std::string_view kLayoutNameFailureMessage = "Algo salió mal...";

enum class TextProperty { Caption, Hint, MenuCaption };

struct ControlText {
    std::string_view control;  // designer name of the control, e.g. "Label7"
    TextProperty property;
    std::string_view text;
};

// The English texts of the main window, in the order in which they are
// written over the Spanish texts of the layout.
std::span<const ControlText> englishMainWindowTexts();

}  // namespace garbolin::core
