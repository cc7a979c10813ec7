// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Conversions between the system's ANSI code page, UTF-16 and UTF-8.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace garbolin::win32 {

// ANSI text (CP_ACP) as UTF-8; empty when the system cannot convert it.
std::string ansiToUtf8(std::string_view ansi);

// UTF-16 text as UTF-8.
std::string wideToUtf8(std::wstring_view wide);

// UTF-8 text in the ANSI code page, unmappable characters replaced by the
// code page's default character.
std::string utf8ToAnsi(std::string_view utf8);

// The single ANSI byte that stands for a Unicode character, without best-fit
// substitutes; nothing when the code page has no such byte.
std::optional<std::uint8_t> unicodeToAnsiByte(char32_t character);

}  // namespace garbolin::win32
