// SPDX-License-Identifier: GPL-3.0-or-later
#include "IcuLocales.h"

#include <memory>

#include "IcuLibrary.h"

namespace garbolin::linux_backend {

namespace {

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

bool hasScript(const IcuCommon& icu, const std::string& name) {
    const auto script = localeText(icu.getScript, name);
    return script && !script->empty();
}

std::string withLikelySubtags(const IcuCommon& icu, const std::string& name) {
    return localeText(icu.addLikelySubtags, name).value_or(name);
}

std::string utf8OfUChars(const IcuCommon& icu, const std::u16string& text) {
    std::string result(text.size() * 3, '\0');
    int32_t written = 0;
    UErrorCode status = U_ZERO_ERROR;
    icu.strToUtf8(result.data(), static_cast<int32_t>(result.size()), &written, text.data(),
                  static_cast<int32_t>(text.size()), &status);
    if (U_FAILURE(status)) {
        return {};
    }
    result.resize(static_cast<std::size_t>(written));
    return result;
}

struct CloseDisplayNames {
    void operator()(ULocaleDisplayNames* names) const { IcuDisplayNames::get()->close(names); }
};

}  // namespace

std::uint16_t languageIdThroughIcu(const std::string& localeName) {
    const IcuCommon* icu = IcuCommon::get();
    if (localeName.empty() || icu == nullptr) {
        return 0;
    }
    std::string name = localeName;
    // A bare language ("es") stands for its most likely country ("es_ES"),
    // as a Windows system always has one.
    if (name.find('_') == std::string::npos) {
        if (const auto likely = localeText(icu->addLikelySubtags, name)) {
            const auto language = localeText(icu->getLanguage, *likely);
            const auto country = localeText(icu->getCountry, *likely);
            if (language && country && !country->empty()) {
                name = *language + "_" + *country;
            }
        }
    }
    std::uint32_t id = icu->getLcid(name.c_str()) & 0xFFFF;
    // ICU gives some locales only the language's neutral id ("sr_RS",
    // "tg_TJ") or an id of the other script ("uz_UZ"); Windows names the
    // locale of the likely script, as "sr_Cyrl_RS" or "uz_Latn_UZ".
    const std::uint32_t likely = icu->getLcid(withLikelySubtags(*icu, name).c_str()) & 0xFFFF;
    if (likely != id && !isNeutralLanguageId(likely) && !hasScript(*icu, name)) {
        id = likely;
    }
    return static_cast<std::uint16_t>(id);
}

std::optional<std::string> localeOfLanguageIdThroughIcu(std::uint32_t languageId) {
    const IcuCommon* icu = IcuCommon::get();
    if (icu == nullptr) {
        return std::nullopt;
    }
    const auto name = icuText<char>([&](char* buffer, int32_t capacity, UErrorCode* status) {
        return icu->getLocaleForLcid(languageId, buffer, capacity, status);
    });
    // ICU answers "root" for the ids Windows keeps for custom locales.
    if (!name || name->empty() || *name == "root") {
        return std::nullopt;
    }
    return name;
}

std::optional<std::string> localeDisplayNameThroughIcu(const std::string& localeName,
                                                       const std::string& displayLocale) {
    const IcuCommon* icu = IcuCommon::get();
    const IcuDisplayNames* display = IcuDisplayNames::get();
    if (icu == nullptr || display == nullptr) {
        return std::nullopt;
    }
    UDisplayContext contexts[] = {UDISPCTX_CAPITALIZATION_FOR_STANDALONE};
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<ULocaleDisplayNames, CloseDisplayNames> names(
        display->openForContext(displayLocale.c_str(), contexts, 1, &status));
    if (U_FAILURE(status)) {
        return std::nullopt;
    }
    const auto name =
        icuText<char16_t>([&](char16_t* buffer, int32_t capacity, UErrorCode* nameStatus) {
            return display->localeDisplayName(names.get(), localeName.c_str(), buffer, capacity,
                                              nameStatus);
        });
    if (!name || name->empty()) {
        return std::nullopt;
    }
    std::string text = utf8OfUChars(*icu, *name);
    if (text.empty()) {
        return std::nullopt;
    }
    return text;
}

}  // namespace garbolin::linux_backend
