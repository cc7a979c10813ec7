// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// ICU's answers to the questions that the table asks on every run, made
// from ICU when the program is built (tables/WriteIcuTables.cpp), so that a
// run needs to load ICU only for the rest: the code pages' characters, the
// Unicode properties that name a key cap, the Windows language ids of the
// locales ICU knows and back, and the names of those locales in English and
// Spanish (the languages the program speaks).

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace garbolin::linux_backend::icu_tables {

// A byte that the code page leaves undefined.
inline constexpr char32_t kUndefinedByte = 0xFFFFFFFF;

// The characters of the 256 bytes of the Windows code page `number`
// (windows-874, windows-1250 to windows-1258); null for another page.
const std::array<char32_t, 256>* codePage(unsigned number);

// As ICU's u_isgraph, (U_GET_GC_MASK(c) & U_GC_M_MASK) != 0, u_toupper and
// u_tolower, for every code point.
bool isGraphic(char32_t c);
bool isMark(char32_t c);
char32_t toUpper(char32_t c);
char32_t toLower(char32_t c);

// languageIdThroughIcu(name) for the locale names the tables hold (every
// locale ICU lists or maps an id to, and every bare language of two or
// three small letters); nothing for another name.
std::optional<std::uint16_t> languageIdOfKnownLocale(std::string_view name);

// The answer the tables hold for a question, which may be that ICU has none.
template <typename Answer>
struct Known {
    std::optional<Answer> answer;
};

// localeOfLanguageIdThroughIcu(id) for every id up to 0xFFFF; nothing known
// for a larger one.
std::optional<Known<std::string>> localeOfKnownLanguageId(std::uint32_t languageId);

// localeDisplayNameThroughIcu(localeName, displayLocale) for the locales
// the tables name (every locale ICU lists or maps an id to) written in
// every English and Spanish locale ICU lists; nothing known for another.
std::optional<Known<std::string>> knownLocaleDisplayName(std::string_view localeName,
                                                         std::string_view displayLocale);

// The tables themselves, written by the generator.
namespace data {

struct CodePageRow {
    unsigned number;
    std::array<char32_t, 256> characters;
};
struct Range {
    char32_t first;
    char32_t last;
};
struct Mapping {
    char32_t from;
    char32_t to;
};
// A bare language of two or three small letters that has an id (by the
// letters' numbers: "aa" to "zz", then "aaa" to "zzz").
struct BareLanguage {
    std::uint16_t number;
    std::uint16_t languageId;
};

// Texts are kept in one array, each ended by a zero, and named by where
// they start in it (no pointers: nothing to relocate when the program
// loads). kNoText stands for an answer that ICU does not give.
inline constexpr std::uint32_t kNoText = 0xFFFFFFFF;
// An id whose locale is not that of its primary language (the id's low
// ten bits), or that is a primary language.
struct IdLocale {
    std::uint16_t languageId;
    std::uint32_t locale;  // text
};
struct NamedLocale {
    std::uint32_t name;  // text
    std::uint16_t languageId;
};
struct NameOverride {
    std::uint16_t namedLocale;  // index in kNamedLocales
    std::uint32_t name;         // text
};
// A display locale names locales as its language does (a list of
// kDisplayNames), but for some (its overrides, by locale).
struct DisplayLocale {
    std::array<char, 16> name;  // zero-padded
    std::uint32_t names;
    std::uint32_t overrides;  // the first in kNameOverrides
    std::uint32_t overrideCount;
};

extern const std::span<const CodePageRow> kCodePages;
extern const std::span<const Range> kGraphic;  // in order, apart
extern const std::span<const Range> kMarks;
extern const std::span<const Mapping> kUppercase;  // by `from`
extern const std::span<const Mapping> kLowercase;
extern const std::span<const BareLanguage> kBareLanguages;  // by number
extern const std::span<const char> kTexts;
extern const std::span<const IdLocale> kIdLocales;            // by id
extern const std::span<const NamedLocale> kNamedLocales;      // by name
extern const std::span<const DisplayLocale> kDisplayLocales;  // by name
// For English and Spanish, the name of every locale of kNamedLocales, in
// its order (texts).
extern const std::span<const std::uint32_t> kDisplayNames;
extern const std::span<const NameOverride> kNameOverrides;

}  // namespace data

}  // namespace garbolin::linux_backend::icu_tables
