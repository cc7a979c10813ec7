// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// UTF-8 encoding of one character, shared by the backends and the logic
// above them; the services hand every text over in UTF-8.

#include <cstdint>
#include <string>

namespace garbolin {

// What stands for a value that is no character.
inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

// Surrogates (U+D800 to U+DFFF) and values above U+10FFFF are no
// characters and have no UTF-8 form: they become U+FFFD, so that whatever
// a keymap or a code page hands over, the text stays valid UTF-8.
inline std::string utf8Encode(char32_t character) {
    std::string out;
    auto c = static_cast<std::uint32_t>(character);
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) {
        c = kReplacementCharacter;
    }
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

}  // namespace garbolin
