#include "Locales.h"

#include <unicode/uldnames.h>
#include <unicode/uloc.h>
#include <unicode/ustring.h>

#include <array>
#include <memory>

namespace garbolin::linux_backend {

namespace {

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
        script = "Cyrl";
    } else if (language == "sr") {
        script = "Cyrl";
    }
    if (!script.empty() && !language.empty()) {
        name.insert(language.size(), "_" + script);
    }
    return name;
}

// A Windows id that names a language without its country or script.
bool isNeutralLanguageId(std::uint32_t id) {
    const std::uint32_t sublanguage = (id & 0xFFFF) >> 10;
    return sublanguage == 0 || sublanguage == 0x1E || sublanguage == 0x1F;
}

bool hasScript(const std::string& name) {
    std::array<char, ULOC_SCRIPT_CAPACITY> script{};
    UErrorCode status = U_ZERO_ERROR;
    uloc_getScript(name.c_str(), script.data(), static_cast<int32_t>(script.size()), &status);
    return U_SUCCESS(status) && script[0] != '\0';
}

std::string withLikelySubtags(const std::string& name) {
    std::array<char, ULOC_FULLNAME_CAPACITY> likely{};
    UErrorCode status = U_ZERO_ERROR;
    uloc_addLikelySubtags(name.c_str(), likely.data(), static_cast<int32_t>(likely.size()),
                          &status);
    return U_SUCCESS(status) ? std::string(likely.data()) : name;
}

std::string utf8OfUChars(const UChar* text, int32_t length) {
    std::string result(static_cast<std::size_t>(length) * 3, '\0');
    int32_t written = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strToUTF8(result.data(), static_cast<int32_t>(result.size()), &written, text, length,
                &status);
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
        const std::string value = valueOr(environment, variable);
        if (value.empty()) {
            continue;
        }
        const std::string name = icuNameOfPosixName(value);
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
        std::array<char, ULOC_FULLNAME_CAPACITY> likely{};
        std::array<char, ULOC_LANG_CAPACITY> language{};
        std::array<char, ULOC_COUNTRY_CAPACITY> country{};
        UErrorCode status = U_ZERO_ERROR;
        uloc_addLikelySubtags(name.c_str(), likely.data(), static_cast<int32_t>(likely.size()),
                              &status);
        uloc_getLanguage(likely.data(), language.data(), static_cast<int32_t>(language.size()),
                         &status);
        uloc_getCountry(likely.data(), country.data(), static_cast<int32_t>(country.size()),
                        &status);
        if (U_SUCCESS(status) && country[0] != '\0') {
            name = std::string(language.data()) + "_" + country.data();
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
    std::array<char, ULOC_FULLNAME_CAPACITY> name{};
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length =
        uloc_getLocaleForLCID(languageId, name.data(), static_cast<int32_t>(name.size()), &status);
    // ICU answers "root" for the ids Windows keeps for custom locales.
    if (U_FAILURE(status) || length <= 0 || std::string_view(name.data()) == "root") {
        return std::nullopt;
    }
    return std::string(name.data());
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
    std::array<UChar, 256> buffer{};
    const int32_t length = uldn_localeDisplayName(names.get(), localeName.c_str(), buffer.data(),
                                                  static_cast<int32_t>(buffer.size()), &status);
    if (U_FAILURE(status) || length <= 0) {
        return std::nullopt;
    }
    std::string text = utf8OfUChars(buffer.data(), length);
    if (text.empty()) {
        return std::nullopt;
    }
    return text;
}

}  // namespace garbolin::linux_backend
