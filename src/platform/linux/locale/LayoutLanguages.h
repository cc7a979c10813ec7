// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The Windows input language of an XKB layout and variant, and what the
// XKB model says about the keyboard.

#include <cstdint>
#include <optional>
#include <string_view>

namespace garbolin::linux_backend {

// Windows' id for a locale that has no id of its own.
inline constexpr std::uint16_t kCustomLocaleId = 0x1000;

struct LayoutLanguage {
    std::uint16_t languageId = 0;
    // The keyboard the layout belongs to, as a Windows layout id: the
    // handle's high word.
    std::uint16_t deviceId = 0;
    // The locale of a language without a Windows id (kCustomLocaleId).
    std::string_view localeName;
};

// Nothing when the layout is not in our table.
std::optional<LayoutLanguage> languageOfLayout(std::string_view layout, std::string_view variant);

struct KeyboardKind {
    int type = 0;              // GetKeyboardType(0)
    int functionKeyClass = 0;  // GetKeyboardType(2)
};

KeyboardKind keyboardKindOfModel(std::string_view model);

}  // namespace garbolin::linux_backend
