// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>

#include "base/Bilingual.h"

namespace garbolin::core {

struct AboutTexts {
    Bilingual switchLabel;  // Label12: names the other language
    Bilingual welcome;      // Label8
    Bilingual paragraph;    // Label2
    Bilingual linkHint;     // Label4's tooltip
};

inline constexpr AboutTexts kAboutTexts = {
    {"English", "Castellano"},
    {"¡Bienvenido!", "Welcome!"},
    {"Espero que esta herramienta te resulte útil, sobre todo cuando escribas en teclados "
     "extraños en los que es imposible encontrar los acentos, la arroba, la letra ñ y otros "
     "caracteres parecidos.",
     "I expect it reasonably useful, particularly, when typing at rare keyboards or when needing "
     "accents or special characters (á, ÿ, æ, €... ô¿ô)."},
    {"Escríbeme", "Write me"},
};

// The caption, in both languages.
inline constexpr std::string_view kAboutCaption = "Acerca de Garbolin";

// The first language of a new About box, from the layout handle.
bool aboutOpensInSpanish(std::uint32_t layoutHandle);

// The switch: English when Label12 reads exactly "English", else Spanish.
// Returns whether the box shows Spanish afterwards.
bool aboutSwitchToSpanish(std::string_view currentSwitchLabel);

}  // namespace garbolin::core
