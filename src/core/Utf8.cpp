// SPDX-License-Identifier: GPL-3.0-or-later
#include "Utf8.h"

#include "base/Utf8Encoding.h"

namespace garbolin::core {

// Counts, encodes, decodes and validates UTF-8, handing single characters to the platform
// functions. Counting does not check the text: a lone lead byte counts as one character, a stray
// continuation byte as none.
std::size_t utf8Length(std::string_view text) {
    std::size_t count = 0;
    for (const char byte : text) {
        // Every byte except a continuation byte (10xxxxxx) starts a character.
        if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80) {
            ++count;
        }
    }
    return count;
}

bool isValidUtf8(std::string_view text) {
    while (!text.empty()) {
        const auto first = utf8DecodeFirst(text);
        if (!first) {
            return false;
        }
        text.remove_prefix(first->length);
    }
    return true;
}

}  // namespace garbolin::core
