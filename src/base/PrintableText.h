// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Text from outside the program (an argument, a variable's value) as it
// goes into one of the program's messages: one line that a terminal shows
// as it stands, of bounded length.

#include <cstddef>
#include <string>
#include <string_view>

#include "Utf8Encoding.h"

namespace garbolin {

// The text with every control character, and every byte that starts no
// well-formed UTF-8 character, written as \xNN (a backslash as \\); cut to
// at most `limit` characters shown, "..." marking the cut.
inline std::string printableText(std::string_view text, std::size_t limit = 80) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string shown;
    std::size_t characters = 0;
    while (!text.empty()) {
        const auto first = utf8DecodeFirst(text);
        const auto byte = static_cast<unsigned char>(text.front());
        const bool control = !first || first->character < 0x20 ||
                             (first->character >= 0x7F && first->character < 0xA0);
        std::string piece;
        std::size_t consumed = 1;
        if (control) {
            piece = {'\\', 'x', kHex[byte >> 4], kHex[byte & 0xF]};
        } else {
            consumed = first->length;
            piece = byte == '\\' ? std::string("\\\\") : std::string(text.substr(0, consumed));
        }
        const std::size_t pieceCharacters = control || byte == '\\' ? piece.size() : 1;
        if (characters + pieceCharacters > limit) {
            return shown + "...";
        }
        characters += pieceCharacters;
        shown += piece;
        text.remove_prefix(consumed);
    }
    return shown;
}

}  // namespace garbolin
