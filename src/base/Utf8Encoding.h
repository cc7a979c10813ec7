// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// UTF-8 encoding and decoding of one character, shared by the backends and
// the logic above them; the services hand every text over in UTF-8.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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

// One character at the start of a UTF-8 text and the bytes it takes.
struct Utf8Character {
    char32_t character = 0;
    std::size_t length = 0;
};

// The character at the start of `text` when the text begins with a
// well-formed sequence: complete, in its shortest form, and neither a
// surrogate nor above U+10FFFF. Nothing otherwise, an empty text included.
inline std::optional<Utf8Character> utf8DecodeFirst(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    const auto byteAt = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byteAt(0);
    std::size_t length = 0;
    char32_t character = 0;
    // The range of the second byte narrows for E0, ED, F0 and F4: it rules
    // out the overlong forms, the surrogates and what lies above U+10FFFF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead < 0x80) {
        return Utf8Character{lead, 1};
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        character = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        character = lead & 0x0F;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        character = lead & 0x07;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return std::nullopt;
    }
    if (text.size() < length) {
        return std::nullopt;
    }
    for (std::size_t k = 1; k < length; ++k) {
        const unsigned char byte = byteAt(k);
        if (byte < (k == 1 ? low : 0x80) || byte > (k == 1 ? high : 0xBF)) {
            return std::nullopt;
        }
        character = (character << 6) | (byte & 0x3F);
    }
    return Utf8Character{character, length};
}

}  // namespace garbolin
