// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What every fuzz target asks of the texts it gets: a broken promise stops
// the run with the text, so that libFuzzer keeps the input.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/Utf8.h"

namespace garbolin::fuzzing {

inline void require(bool holds, std::string_view what, std::string_view text) {
    if (!holds) {
        std::fprintf(stderr, "broken: %.*s: [", static_cast<int>(what.size()), what.data());
        for (const char c : text) {
            std::fprintf(stderr, "\\x%02X", static_cast<unsigned char>(c));
        }
        std::fprintf(stderr, "]\n");
        std::abort();
    }
}

// Valid UTF-8 with no control character: what a label or a cell shows.
inline bool isShownText(std::string_view text) {
    if (!core::isValidUtf8(text)) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // C1 controls are "\xC2\x80" to "\xC2\x9F".
        const bool c1 =
            byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) < 0xA0;
        if (byte < 0x20 || byte == 0x7F || c1) {
            return false;
        }
    }
    return true;
}

inline void requireShownText(std::string_view what, std::string_view text) {
    require(isShownText(text), what, text);
}

// The input cut at zero bytes into at most `count` texts.
inline std::vector<std::string> fields(const std::uint8_t* data, std::size_t size,
                                       std::size_t count) {
    std::vector<std::string> parts(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0 && parts.size() < count) {
            parts.emplace_back();
        } else {
            parts.back() += static_cast<char>(data[i]);
        }
    }
    parts.resize(count);
    return parts;
}

}  // namespace garbolin::fuzzing
