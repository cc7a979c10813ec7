// SPDX-License-Identifier: GPL-3.0-or-later
#include "IcuTables.h"

#include <algorithm>
#include <cstring>

namespace garbolin::linux_backend::icu_tables {

namespace {

// Answers character and locale questions from the generated tables. Ranges, case mappings and
// named locales are found by binary search, so those tables must stay sorted or lookups miss
// silently. Code pages are scanned in turn, and bare language codes index their table directly.
bool inRanges(std::span<const data::Range> ranges, char32_t c) {
    const auto after = std::upper_bound(
        ranges.begin(), ranges.end(), c,
        [](char32_t code, const data::Range& range) { return code < range.first; });
    // Only the last range starting at or before `c` can hold it; if there is none, std::prev would
    // step before the table.
    return after != ranges.begin() && c <= std::prev(after)->last;
}

// A character without a row maps to itself.
char32_t mapped(std::span<const data::Mapping> mappings, char32_t c) {
    const auto found = std::lower_bound(
        mappings.begin(), mappings.end(), c,
        [](const data::Mapping& mapping, char32_t code) { return mapping.from < code; });
    return found != mappings.end() && found->from == c ? found->to : c;
}

// The length is bounded because a name that fills the array has no terminating zero.
std::string_view nameOf(const data::NamedLanguage& row) {
    return {row.name.data(), strnlen(row.name.data(), row.name.size())};
}

// Reads the letters as base-26 digits: "de" is 3 * 26 + 4 = 82. Capitals, digits and separators
// give nothing.
std::optional<std::size_t> bareLanguageIndex(std::string_view name) {
    if (name.size() < 2 || name.size() > 3 ||
        !std::all_of(name.begin(), name.end(), [](char c) { return c >= 'a' && c <= 'z'; })) {
        return std::nullopt;
    }
    std::size_t index = 0;
    for (const char c : name) {
        index = index * 26 + static_cast<std::size_t>(c - 'a');
    }
    // Three-letter codes start after the 676 two-letter ones; otherwise "aa" and "aaa" would share
    // index 0.
    return name.size() == 2 ? index : 26 * 26 + index;
}

}  // namespace

const std::array<char32_t, 256>* codePage(unsigned number) {
    for (const data::CodePageRow& row : data::kCodePages) {
        if (row.number == number) {
            return &row.characters;
        }
    }
    return nullptr;
}

bool isGraphic(char32_t c) {
    return inRanges(data::kGraphic, c);
}

bool isMark(char32_t c) {
    return inRanges(data::kMarks, c);
}

char32_t toUpper(char32_t c) {
    return mapped(data::kUppercase, c);
}

char32_t toLower(char32_t c) {
    return mapped(data::kLowercase, c);
}

std::optional<std::uint16_t> languageIdOfKnownLocale(std::string_view name) {
    // A bare code is answered here even when its entry is 0; it never falls through to the named
    // rows.
    if (const auto index = bareLanguageIndex(name)) {
        return data::kBareLanguages[*index];
    }
    const auto found =
        std::lower_bound(data::kNamedLanguages.begin(), data::kNamedLanguages.end(), name,
                         [](const data::NamedLanguage& row, std::string_view wanted) {
                             return nameOf(row) < wanted;
                         });
    // lower_bound gives the first name not below the wanted one, which may be a different name.
    if (found == data::kNamedLanguages.end() || nameOf(*found) != name) {
        return std::nullopt;
    }
    return found->languageId;
}

}  // namespace garbolin::linux_backend::icu_tables
