#include "Locales.h"

#include <unicode/uldnames.h>
#include <unicode/uloc.h>
#include <unicode/ustring.h>

#include <array>
#include <memory>

namespace garbolin::linux_backend {

namespace {

// "es_ES.UTF-8@euro" → "es_ES".
std::string withoutCodesetAndModifier(const std::string& posixName) {
    return posixName.substr(0, posixName.find_first_of(".@"));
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
        const std::string name = withoutCodesetAndModifier(value);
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
    return static_cast<std::uint16_t>(uloc_getLCID(name.c_str()) & 0xFFFF);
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
