// SPDX-License-Identifier: GPL-3.0-or-later
#include "Locales.h"

#include <unicode/uldnames.h>
#include <unicode/uloc.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <memory>
#include <string_view>

namespace garbolin::linux_backend {

namespace {

// Works out the system's locale from the environment and translates between locale names, Windows
// language ids and display names. systemLocaleName takes each variable in turn, checks its form
// and only then rewrites it as an ICU name, so the rewriting can count on well-formed parts. The
// three lookups after it ask the tables of icu_tables first and go to ICU only for what the tables
// do not hold. Nothing is kept between calls.
bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

bool allOf(std::string_view text, bool (*test)(char)) {
    return std::all_of(text.begin(), text.end(), test);
}

// language[_territory][.codeset][@modifier] as the C library names its
// locales ("es_ES.UTF-8", "sr_RS@latin", "es_419", "ast"), or C and POSIX
// with an optional codeset.
bool isPosixLocaleName(std::string_view value) {
    // The modifier comes off before the codeset, because the codeset test accepts no '@':
    // "sr_RS.UTF-8@latin" is cut to "sr_RS.UTF-8" here and to "sr_RS" below.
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
    // Tested before the language, whose length rule would refuse both names; "C.UTF-8" has lost
    // its codeset by now and passes too.
    if (value == "C" || value == "POSIX") {
        return true;
    }
    // Without a '_' the whole value is the language. An empty value has length 0 and is refused
    // here.
    const std::string_view language = value.substr(0, value.find('_'));
    if (language.size() < 2 || language.size() > 3 || !allOf(language, isAsciiLetter)) {
        return false;
    }
    if (language.size() == value.size()) {
        return true;
    }
    // Two letters or three digits: "es_ES" and "es_419" pass, while "es_" leaves an empty
    // territory and fails.
    const std::string_view territory = value.substr(language.size() + 1);
    return (territory.size() == 2 && allOf(territory, isAsciiLetter)) ||
           (territory.size() == 3 && allOf(territory, isAsciiDigit));
}

// "es_ES.UTF-8@euro" → "es_ES". The modifiers that name a script become
// ICU's script: "sr_RS@latin" → "sr_Latn_RS"; Serbian without one is
// written in Cyrillic.
std::string icuNameOfPosixName(const std::string& posixName) {
    std::string name = posixName.substr(0, posixName.find_first_of(".@"));
    const auto at = posixName.find('@');
    // Modifiers other than the two script names, such as "euro", are dropped.
    const std::string modifier = at == std::string::npos ? "" : posixName.substr(at + 1);
    const std::string language = name.substr(0, name.find('_'));
    std::string script;
    if (modifier == "latin") {
        script = "Latn";
    } else if (modifier == "cyrillic") {
        script = "Cyrl";
    } else if (language == "sr") {
        script = "Cyrl";
    }
    if (!script.empty() && !language.empty()) {
        // The script goes between language and territory: in "sr_RS" it is inserted at index 2,
        // and a bare "sr" becomes "sr_Cyrl".
        name.insert(language.size(), "_" + script);
    }
    return name;
}

// A Windows id that names a language without its country or script.
bool isNeutralLanguageId(std::uint32_t id) {
    const std::uint32_t sublanguage = (id & 0xFFFF) >> 10;
    return sublanguage == 0 || sublanguage == 0x1E || sublanguage == 0x1F;
}

// The text an ICU call writes into a buffer it is given. ICU reports a
// buffer that is too small as an overflow, with the length it needs, and
// one that the text fills exactly as "not terminated": the text is taken
// by its length, never read up to a terminating zero.
template <typename Char, typename Call>
std::optional<std::basic_string<Char>> icuText(Call call) {
    std::basic_string<Char> buffer(ULOC_FULLNAME_CAPACITY, Char{});
    for (int attempt = 0; attempt < 2; ++attempt) {
        UErrorCode status = U_ZERO_ERROR;
        const int32_t length = call(buffer.data(), static_cast<int32_t>(buffer.size()), &status);
        if (status == U_BUFFER_OVERFLOW_ERROR && length > 0) {
            buffer.assign(static_cast<std::size_t>(length) + 1, Char{});
            continue;
        }
        if (U_FAILURE(status) || length < 0 || static_cast<std::size_t>(length) > buffer.size()) {
            return std::nullopt;
        }
        buffer.resize(static_cast<std::size_t>(length));
        return buffer;
    }
    return std::nullopt;
}

std::optional<std::string> localeText(int32_t (*part)(const char*, char*, int32_t, UErrorCode*),
                                      const std::string& name) {
    return icuText<char>([&](char* buffer, int32_t capacity, UErrorCode* status) {
        return part(name.c_str(), buffer, capacity, status);
    });
}

bool hasScript(const std::string& name) {
    const auto script = localeText(uloc_getScript, name);
    return script && !script->empty();
}

std::string withLikelySubtags(const std::string& name) {
    return localeText(uloc_addLikelySubtags, name).value_or(name);
}

std::string utf8OfUChars(const std::u16string& text) {
    std::string result(text.size() * 3, '\0');
    int32_t written = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strToUTF8(result.data(), static_cast<int32_t>(result.size()), &written, text.data(),
                static_cast<int32_t>(text.size()), &status);
    if (U_FAILURE(status)) {
        return {};
    }
    result.resize(static_cast<std::size_t>(written));
    return result;
}

struct CloseDisplayNames {
    void operator()(ULocaleDisplayNames* names) const { uldn_close(names); }
};

}  // namespace

std::string systemLocaleName(const Environment& environment) {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // A value that is no locale name counts as unset, as an empty one.
        const std::string value = valueOr(environment, variable);
        if (!isPosixLocaleName(value)) {
            continue;
        }
        const std::string name = icuNameOfPosixName(value);
        // C and POSIX count as set and end the search: LC_ALL=C gives "en_US" even when LANG is
        // "de_DE.UTF-8".
        if (name.empty() || name == "C" || name == "POSIX") {
            return "en_US";
        }
        return name;
    }
    return "en_US";
}

std::uint16_t languageIdOfLocale(const std::string& localeName) {
    if (localeName.empty()) {
        return 0;
    }
    std::string name = localeName;
    // A bare language ("es") stands for its most likely country ("es_ES"),
    // as a Windows system always has one.
    if (name.find('_') == std::string::npos) {
        if (const auto likely = localeText(uloc_addLikelySubtags, name)) {
            const auto language = localeText(uloc_getLanguage, *likely);
            const auto country = localeText(uloc_getCountry, *likely);
            if (language && country && !country->empty()) {
                name = *language + "_" + *country;
            }
        }
    }
    std::uint32_t id = uloc_getLCID(name.c_str()) & 0xFFFF;
    // ICU gives some locales only the language's neutral id ("sr_RS",
    // "tg_TJ") or an id of the other script ("uz_UZ"); Windows names the
    // locale of the likely script, as "sr_Cyrl_RS" or "uz_Latn_UZ".
    const std::uint32_t likely = uloc_getLCID(withLikelySubtags(name).c_str()) & 0xFFFF;
    if (likely != id && !isNeutralLanguageId(likely) && !hasScript(name)) {
        id = likely;
    }
    return static_cast<std::uint16_t>(id);
}

std::optional<std::string> localeOfLanguageId(std::uint32_t languageId) {
    const auto name =
        icuText<char>([languageId](char* buffer, int32_t capacity, UErrorCode* status) {
            return uloc_getLocaleForLCID(languageId, buffer, capacity, status);
        });
    // ICU answers "root" for the ids Windows keeps for custom locales.
    if (!name || name->empty() || *name == "root") {
        return std::nullopt;
    }
    return name;
}

std::optional<std::string> localeDisplayName(const std::string& localeName,
                                             const std::string& displayLocale) {
    UDisplayContext contexts[] = {UDISPCTX_CAPITALIZATION_FOR_STANDALONE};
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<ULocaleDisplayNames, CloseDisplayNames> names(
        uldn_openForContext(displayLocale.c_str(), contexts, 1, &status));
    if (U_FAILURE(status)) {
        return std::nullopt;
    }
    const auto name =
        icuText<char16_t>([&](char16_t* buffer, int32_t capacity, UErrorCode* nameStatus) {
            return uldn_localeDisplayName(names.get(), localeName.c_str(), buffer, capacity,
                                          nameStatus);
        });
    if (!name || name->empty()) {
        return std::nullopt;
    }
    std::string text = utf8OfUChars(*name);
    if (text.empty()) {
        return std::nullopt;
    }
    return text;
}

}  // namespace garbolin::linux_backend
