// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The system's 8-bit (ANSI) code page, as Windows picks it for a language,
// and its conversion to and from Unicode.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace garbolin::linux_backend {

// The single-byte Windows code page of a language id: 1252 for Western
// languages and wherever Windows would use a double-byte page.
unsigned ansiCodePageOfLanguage(std::uint16_t languageId);

class CodePage {
  public:
    // Decodes the page as ICU does (from the tables made from it); a page
    // the tables lack falls back to 1252.
    explicit CodePage(unsigned number);

    unsigned number() const { return number_; }
    char32_t toUnicode(std::uint8_t byte) const { return characters_[byte]; }
    std::optional<std::uint8_t> fromUnicode(char32_t character) const;

  private:
    bool decode(unsigned number);

    unsigned number_ = 0;
    std::array<char32_t, 256> characters_{};
    // (character, byte), sorted by character.
    std::vector<std::pair<char32_t, std::uint8_t>> bytes_;
};

}  // namespace garbolin::linux_backend
