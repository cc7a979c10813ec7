#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace garbolin::core {

// Number of characters (code points) of a UTF-8 text: "Mayús+ " is 7.
std::size_t utf8Length(std::string_view text);

// The UTF-8 form of one Unicode character.
std::string utf8Encode(char32_t character);

}  // namespace garbolin::core
