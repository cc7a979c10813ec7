// SPDX-License-Identifier: GPL-3.0-or-later
#include "Locales.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "IcuLocales.h"
#include "IcuTables.h"

namespace garbolin::linux_backend {

namespace {

// Picks the system's locale from environment variables and translates between locale names,
// Windows language ids and display names. systemLocaleName checks a value with isPosixLocaleName
// before icuNameOfPosixName rewrites it, and the rewriting relies on that check, as it validates
// nothing itself. The other three public functions ask the built-in tables first and ICU only when
// the tables cannot tell. Characters are tested by ASCII ranges, so the C library's current locale
// has no influence.
bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

// True for an empty text, so callers that need at least one character test for that themselves.
bool allOf(std::string_view text, bool (*test)(char)) {
    return std::all_of(text.begin(), text.end(), test);
}

// language[_territory][.codeset][@modifier] as the C library names its
// locales ("es_ES.UTF-8", "sr_RS@latin", "es_419", "ast"), or C and POSIX
// with an optional codeset.
bool isPosixLocaleName(std::string_view value) {
    const auto at = value.find('@');
    if (at != std::string_view::npos) {
        const std::string_view modifier = value.substr(at + 1);
        if (modifier.empty() || !allOf(modifier, [](char c) {
                return isAsciiLetter(c) || isAsciiDigit(c) || c == '-' || c == '_';
            })) {
            return false;
        }
        value = value.substr(0, at);
    }
    const auto dot = value.find('.');
    if (dot != std::string_view::npos) {
        const std::string_view codeset = value.substr(dot + 1);
        if (codeset.empty() || !allOf(codeset, [](char c) {
                return isAsciiLetter(c) || isAsciiDigit(c) || c == '-' || c == '_' || c == '.';
            })) {
            return false;
        }
        value = value.substr(0, dot);
    }
    if (value == "C" || value == "POSIX") {
        return true;
    }
    const std::string_view language = value.substr(0, value.find('_'));
    if (language.size() < 2 || language.size() > 3 || !allOf(language, isAsciiLetter)) {
        return false;
    }
    // Equal sizes mean that there was no underscore, so the language stands alone. "es_" goes on
    // and fails below, its territory being empty.
    if (language.size() == value.size()) {
        return true;
    }
    const std::string_view territory = value.substr(language.size() + 1);
    // Either a country of two letters ("ES") or a region of three digits ("419"). "es_ESP" fails,
    // and so does a name with a further part.
    return (territory.size() == 2 && allOf(territory, isAsciiLetter)) ||
           (territory.size() == 3 && allOf(territory, isAsciiDigit));
}

// "es_ES.UTF-8@euro" → "es_ES". The modifiers that name a script become
// ICU's script: "sr_RS@latin" → "sr_Latn_RS"; Serbian without one is
// written in Cyrillic.
std::string icuNameOfPosixName(const std::string& posixName) {
    std::string name = posixName.substr(0, posixName.find_first_of(".@"));
    const auto at = posixName.find('@');
    const std::string modifier = at == std::string::npos ? "" : posixName.substr(at + 1);
    const std::string language = name.substr(0, name.find('_'));
    std::string script;
    if (modifier == "latin") {
        script = "Latn";
    } else if (modifier == "cyrillic") {
        // An explicit modifier wins over the default for Serbian. Others, such as "euro", add no
        // script and are dropped.
        script = "Cyrl";
    } else if (language == "sr") {
        script = "Cyrl";
    }
    if (!script.empty() && !language.empty()) {
        // The script goes straight after the language, before any territory: "sr_RS" becomes
        // "sr_Cyrl_RS", and a bare "sr" becomes "sr_Cyrl".
        name.insert(language.size(), "_" + script);
    }
    return name;
}

}  // namespace

std::string systemLocaleName(const Environment& environment) {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // A value that is no locale name counts as unset, as an empty one.
        const std::string value = valueOr(environment, variable);
        // An empty value fails here too, its language being shorter than two letters, and the next
        // variable is tried.
        if (!isPosixLocaleName(value)) {
            continue;
        }
        const std::string name = icuNameOfPosixName(value);
        // The codeset is gone by now, so "C.UTF-8" is caught as "C". The search ends here:
        // LC_ALL=C gives "en_US" even when LANG names another locale.
        if (name.empty() || name == "C" || name == "POSIX") {
            return "en_US";
        }
        return name;
    }
    return "en_US";
}

std::uint16_t languageIdOfLocale(const std::string& localeName) {
    // Tests whether the tables know the name, not whether the id is nonzero: a known 0 is final,
    // and ICU is not asked again.
    if (const auto known = icu_tables::languageIdOfKnownLocale(localeName)) {
        return *known;
    }
    return languageIdThroughIcu(localeName);
}

std::optional<std::string> localeOfLanguageId(std::uint32_t languageId) {
    if (auto known = icu_tables::localeOfKnownLanguageId(languageId)) {
        // The answer may be empty, meaning that ICU is known to have none; returning it as it is
        // avoids loading ICU to hear the same. `known` is not const so that the text can be moved
        // out.
        return std::move(known->answer);
    }
    return localeOfLanguageIdThroughIcu(languageId);
}

std::optional<std::string> localeDisplayName(const std::string& localeName,
                                             const std::string& displayLocale) {
    // Both names must be in the tables. An unknown display language or an unlisted locale sends
    // the whole question to ICU.
    if (auto known = icu_tables::knownLocaleDisplayName(localeName, displayLocale)) {
        return std::move(known->answer);
    }
    return localeDisplayNameThroughIcu(localeName, displayLocale);
}

}  // namespace garbolin::linux_backend
