// SPDX-License-Identifier: GPL-3.0-or-later
#include "CodePage.h"

#include <algorithm>

#include "IcuTables.h"
#include "base/SystemServices.h"

namespace garbolin::linux_backend {

namespace {

constexpr unsigned kWestern = 1252;
// A byte that a page leaves undefined in the upper half, where no C1
// control has its value, becomes a private-use character of its own.
constexpr char32_t kUndefinedBytePrivateUse = 0xF700;

}  // namespace

unsigned ansiCodePageOfLanguage(std::uint16_t languageId) {
    const unsigned primary = primaryLanguageOf(languageId);
    switch (primary) {
        case 0x05:  // Czech
        case 0x0E:  // Hungarian
        case 0x15:  // Polish
        case 0x18:  // Romanian
        case 0x1B:  // Slovak
        case 0x1C:  // Albanian
        case 0x24:  // Slovenian
            return 1250;
        case 0x1A:  // Croatian, Serbian and Bosnian: Latin or Cyrillic by country
            return (languageId == 0x0C1A || languageId == 0x1C1A || languageId == 0x201A ||
                    languageId == 0x281A || languageId == 0x301A)
                       ? 1251
                       : 1250;
        case 0x02:  // Bulgarian
        case 0x19:  // Russian
        case 0x22:  // Ukrainian
        case 0x23:  // Belarusian
        case 0x28:  // Tajik
        case 0x2F:  // Macedonian
        case 0x3F:  // Kazakh
        case 0x40:  // Kyrgyz
        case 0x44:  // Tatar
        case 0x50:  // Mongolian
        case 0x6D:  // Bashkir
        case 0x85:  // Yakut
            return 1251;
        case 0x08:  // Greek
            return 1253;
        case 0x1F:  // Turkish
            return 1254;
        case 0x2C:  // Azerbaijani: Latin, or Cyrillic
            return languageId == 0x082C ? 1251 : 1254;
        case 0x43:  // Uzbek: Latin, or Cyrillic
            return languageId == 0x0843 ? 1251 : 1254;
        case 0x0D:  // Hebrew
            return 1255;
        case 0x01:  // Arabic
        case 0x20:  // Urdu
        case 0x29:  // Persian
        case 0x80:  // Uyghur
        case 0x8C:  // Dari
            return 1256;
        case 0x25:  // Estonian
        case 0x26:  // Latvian
        case 0x27:  // Lithuanian
            return 1257;
        case 0x2A:  // Vietnamese
            return 1258;
        case 0x1E:  // Thai
            return 874;
        default:
            return kWestern;
    }
}

CodePage::CodePage(unsigned number) {
    if (!decode(number)) {
        decode(kWestern);
    }
}

bool CodePage::decode(unsigned number) {
    const std::array<char32_t, 256>* characters = icu_tables::codePage(number);
    if (characters == nullptr) {
        return false;
    }
    number_ = number;
    bytes_.clear();
    for (unsigned b = 0; b < 256; ++b) {
        char32_t c = (*characters)[b];
        if (c == icu_tables::kUndefinedByte) {
            // As Windows does: an undefined byte is the C1 control of its value.
            c = b < 0xA0 ? b : kUndefinedBytePrivateUse + b;
        }
        characters_[b] = c;
        bytes_.emplace_back(c, static_cast<std::uint8_t>(b));
    }
    std::sort(bytes_.begin(), bytes_.end());
    return true;
}

std::optional<std::uint8_t> CodePage::fromUnicode(char32_t character) const {
    const auto found = std::lower_bound(bytes_.begin(), bytes_.end(),
                                        std::pair<char32_t, std::uint8_t>{character, 0});
    if (found == bytes_.end() || found->first != character) {
        return std::nullopt;
    }
    return found->second;
}

}  // namespace garbolin::linux_backend
