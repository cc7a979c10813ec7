// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// ICU's answers to the questions that the table asks on every run, made
// from ICU when the program is built (tables/WriteIcuTables.cpp), so that a
// run needs to load ICU only for the rest: the code pages' characters, the
// Unicode properties that name a key cap, and the Windows language ids of
// the locales ICU knows.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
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
struct NamedLanguage {
    std::array<char, 24> name;  // zero-padded
    std::uint16_t languageId;
};

inline constexpr std::size_t kBareLanguageCount = 26 * 26 + 26 * 26 * 26;

extern const std::span<const CodePageRow> kCodePages;
extern const std::span<const Range> kGraphic;  // in order, apart
extern const std::span<const Range> kMarks;
extern const std::span<const Mapping> kUppercase;  // by `from`
extern const std::span<const Mapping> kLowercase;
extern const std::span<const NamedLanguage> kNamedLanguages;  // by name
// By the letters' numbers: "aa" to "zz", then "aaa" to "zzz"
// (kBareLanguageCount of them).
extern const std::span<const std::uint16_t> kBareLanguages;

}  // namespace data

}  // namespace garbolin::linux_backend::icu_tables
