// SPDX-License-Identifier: GPL-3.0-or-later
#include "IcuTables.h"

#include <algorithm>
#include <cstring>

#include "base/SystemServices.h"

namespace garbolin::linux_backend::icu_tables {

namespace {

// Answers questions about characters, code pages and locales by searching constant tables, mostly
// by binary search, so each table must keep the order its search expects. An empty outer optional
// means that the tables cannot tell, and Locales.cpp then asks ICU; a language id of 0 or an empty
// Known is an answer in itself. Texts travel as start offsets in one shared array until textAt or
// knownText reads them. A locale's position in kNamedLocales is also its index in the lists of
// display names, so those tables must stay in step.
bool inRanges(std::span<const data::Range> ranges, char32_t c) {
    // Finds the first range that starts after c, so only the one before it can hold c. With ranges
    // 10-20 and 30-40, 25 finds the second and fails against the first's end, 20. When the search
    // stops at begin, c precedes every range and there is none to step back to.
    const auto after = std::upper_bound(
        ranges.begin(), ranges.end(), c,
        [](char32_t code, const data::Range& range) { return code < range.first; });
    return after != ranges.begin() && c <= std::prev(after)->last;
}

// A character without an entry maps to itself, so the tables need only those that change.
char32_t mapped(std::span<const data::Mapping> mappings, char32_t c) {
    const auto found = std::lower_bound(
        mappings.begin(), mappings.end(), c,
        [](const data::Mapping& mapping, char32_t code) { return mapping.from < code; });
    return found != mappings.end() && found->from == c ? found->to : c;
}

// Reads the letters as digits in base 26: "es" is 4 * 26 + 18 = 122, and "ast" is 676 + 18 * 26 +
// 19 = 1163. Capitals, digits and other lengths give nothing, and the name is then looked up as
// text.
std::optional<std::uint16_t> bareLanguageNumber(std::string_view name) {
    if (name.size() < 2 || name.size() > 3 ||
        !std::all_of(name.begin(), name.end(), [](char c) { return c >= 'a' && c <= 'z'; })) {
        return std::nullopt;
    }
    std::size_t index = 0;
    for (const char c : name) {
        index = index * 26 + static_cast<std::size_t>(c - 'a');
    }
    // The offset of 676 puts three-letter names after all two-letter ones; otherwise "aa" and
    // "aaa" would both be 0. The largest number, for "zzz", is 18251 and fits 16 bits.
    return static_cast<std::uint16_t>(name.size() == 2 ? index : 26 * 26 + index);
}

// Measures up to the text's ending zero. The start must be a real one: kNoText would point far
// outside the array, which is why knownText tests for it first.
std::string_view textAt(std::uint32_t start) {
    return {data::kTexts.data() + start, strlen(data::kTexts.data() + start)};
}

Known<std::string> knownText(std::uint32_t start) {
    if (start == data::kNoText) {
        return {};
    }
    return {std::string(textAt(start))};
}

// Gives the row itself, not a copy, because knownLocaleDisplayName works out the row's index from
// its address. Names are compared byte by byte, so case matters.
const data::NamedLocale* namedLocale(std::string_view name) {
    const auto found =
        std::lower_bound(data::kNamedLocales.begin(), data::kNamedLocales.end(), name,
                         [](const data::NamedLocale& row, std::string_view wanted) {
                             return textAt(row.name) < wanted;
                         });
    return found != data::kNamedLocales.end() && textAt(found->name) == name ? &*found : nullptr;
}

std::string_view nameOf(const data::DisplayLocale& row) {
    // The length is bounded because a name of 16 characters would fill the array and leave no
    // ending zero.
    return {row.name.data(), strnlen(row.name.data(), row.name.size())};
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
    if (const auto number = bareLanguageNumber(name)) {
        const auto found =
            std::lower_bound(data::kBareLanguages.begin(), data::kBareLanguages.end(), *number,
                             [](const data::BareLanguage& row, std::uint16_t wanted) {
                                 return row.number < wanted;
                             });
        // A bare language missing from the table has no id, and 0 says so. Nothing is returned
        // only for names of another form, so a bare language never leads to loading ICU.
        return found != data::kBareLanguages.end() && found->number == *number ? found->languageId
                                                                               : 0;
    }
    const data::NamedLocale* named = namedLocale(name);
    if (named == nullptr) {
        return std::nullopt;
    }
    return named->languageId;
}

std::optional<Known<std::string>> localeOfKnownLanguageId(std::uint32_t languageId) {
    if (languageId > 0xFFFF) {
        return std::nullopt;
    }
    const auto rowOf = [](std::uint32_t id) -> const data::IdLocale* {
        const auto found = std::lower_bound(data::kIdLocales.begin(), data::kIdLocales.end(), id,
                                            [](const data::IdLocale& row, std::uint32_t wanted) {
                                                return row.languageId < wanted;
                                            });
        return found != data::kIdLocales.end() && found->languageId == id ? &*found : nullptr;
    };
    const data::IdLocale* row = rowOf(languageId);
    // The table leaves out ids that share their primary language's locale. Without a row of its
    // own, 0x0C0A would be looked up again as 0x000A, its low ten bits. If that fails too, the
    // answer is known to be none.
    if (row == nullptr) {
        row = rowOf(primaryLanguageOf(languageId));
    }
    return row == nullptr ? Known<std::string>{} : knownText(row->locale);
}

std::optional<Known<std::string>> knownLocaleDisplayName(std::string_view localeName,
                                                         std::string_view displayLocale) {
    const auto display =
        std::lower_bound(data::kDisplayLocales.begin(), data::kDisplayLocales.end(), displayLocale,
                         [](const data::DisplayLocale& row, std::string_view wanted) {
                             return nameOf(row) < wanted;
                         });
    if (display == data::kDisplayLocales.end() || nameOf(*display) != displayLocale) {
        return std::nullopt;
    }
    const data::NamedLocale* named = namedLocale(localeName);
    if (named == nullptr) {
        return std::nullopt;
    }
    const auto index = static_cast<std::uint16_t>(named - data::kNamedLocales.data());
    // Only this display locale's slice is searched, and before the shared list, since an override
    // replaces the language's usual name. The slice must be sorted by locale index.
    const auto overrides = data::kNameOverrides.subspan(display->overrides, display->overrideCount);
    const auto changed = std::lower_bound(overrides.begin(), overrides.end(), index,
                                          [](const data::NameOverride& row, std::uint16_t wanted) {
                                              return row.namedLocale < wanted;
                                          });
    if (changed != overrides.end() && changed->namedLocale == index) {
        return knownText(changed->name);
    }
    // `names` is where the language's list begins, and the list has one entry for each named
    // locale, so adding the index lands on the right one.
    return knownText(data::kDisplayNames[display->names + index]);
}

}  // namespace garbolin::linux_backend::icu_tables
