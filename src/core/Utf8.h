// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string_view>

namespace garbolin::core {

// Number of characters (code points) of a UTF-8 text: "Mayús+ " is 7.
std::size_t utf8Length(std::string_view text);

// Whether a text is well-formed UTF-8: every sequence complete, in its
// shortest form, and neither a surrogate nor above U+10FFFF.
bool isValidUtf8(std::string_view text);

}  // namespace garbolin::core
