#pragma once

#include <cstdint>
#include <string_view>

namespace garbolin::core {

struct AboutTexts {
    std::string_view switchLabel;  // Label12: names the other language
    std::string_view welcome;      // Label8
    std::string_view paragraph;    // Label2
    std::string_view linkHint;     // Label4's tooltip
};

const AboutTexts& aboutTexts(bool spanish);

// "Acerca de Garbolin", in both languages.
std::string_view aboutCaption();

// The first language of a new About box, from the layout handle.
bool aboutOpensInSpanish(std::uint32_t layoutHandle);

// The switch: English when Label12 reads exactly "English", else Spanish.
// Returns whether the box shows Spanish afterwards.
bool aboutSwitchToSpanish(std::string_view currentSwitchLabel);

}  // namespace garbolin::core
