// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/Utf8Encoding.h"

namespace garbolin::core {

// Number of characters (code points) of a UTF-8 text: "Mayús+ " is 7.
std::size_t utf8Length(std::string_view text);

// The UTF-8 form of one Unicode character; U+FFFD for a surrogate or a
// value above U+10FFFF.
std::string utf8Encode(char32_t character);

// The character at the start of a UTF-8 text and its length in bytes;
// nothing when the text does not begin with a well-formed sequence.
using garbolin::Utf8Character;
std::optional<Utf8Character> utf8DecodeFirst(std::string_view text);

// Whether a text is well-formed UTF-8: every sequence complete, in its
// shortest form, and neither a surrogate nor above U+10FFFF.
bool isValidUtf8(std::string_view text);

}  // namespace garbolin::core
