// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyboardPanel.h"

#include <array>
#include <charconv>

#include "base/Bilingual.h"

namespace garbolin::core {

namespace {

// Keyboard types 1 to 7.
constexpr std::array<Bilingual, 7> kKeyboardTypes = {{
    {"IBM® PC/XT® o compatible (83 teclas)", "IBM PC/XT or compatible (83-key) keyboard"},
    {"Teclado Olivetti® 'ICO' (102 Teclas)", "Olivetti \"ICO\" (102-key) keyboard"},
    {"IBM® PC/AT® (84 teclas) o similar", "IBM PC/AT (84-key) or similar keyboard"},
    {"Teclado IBM® extendido (101 ó 102 teclas)", "IBM enhanced (101- or 102-key) keyboard"},
    {"Teclado Nokia® 1050 o similar", "Nokia 1050 and similar keyboards"},
    {"Teclado Nokia® 9140 o similar", "Nokia 9140 and similar keyboards"},
    {"Teclado Japonés", "Japanese keyboard"},
}};
// Stands in for the type name when the type is outside 1 to 7; a function-key class out of range
// gives no text at all instead.
constexpr Bilingual kUnknownKeyboard = {"Desconocido", "Unknown"};

// The sentences begin with a full stop and a space because keyboardTypeText appends them directly
// to the type name.
constexpr Bilingual kTenKeys = {". 10 teclas de función.", ". 10 function keys."};
constexpr Bilingual kTwelveKeys = {". 12 teclas de función.", ". 12 function keys."};
// Function-key classes 1 to 7.
constexpr std::array<Bilingual, 7> kFunctionKeySentences = {{
    kTenKeys,
    kTwelveKeys,
    kTenKeys,
    kTwelveKeys,
    kTenKeys,
    {". 24 teclas de función.", ". 24 function keys."},
    {". Número de teclas de función dependiente del hardware; especificadas según OEM.",
     ". Hardware dependent and specified by the OEM."},
}};

constexpr BilingualMessage kSettingsFailure = {
    {"No fue posible acceder a Teclado; puede acceder desde Inicio >> Panel de Control.",
     "Access failed. Go into Start up >> Control Panel."},
    {"***", "***"},
};

// Shown as it stands in both interface languages.
constexpr std::string_view kUnknownLocale = "<unknown>";

// A launch succeeded when the shell answered more than 32.
constexpr std::intptr_t kLaunchSuccessAbove = 32;

// Both tables hold seven entries and are indexed by value - 1, so this check must come before the
// subtraction: 0 or 8 would read outside the array.
bool inClassRange(int value) {
    return value >= 1 && value <= 7;
}

// The whole text as an unsigned decimal number; 0 when it is not one.
std::uint32_t parseDecimal(std::string_view text) {
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    // from_chars takes neither leading spaces nor a plus sign, stops at the first character that
    // is not a digit and reports a value too large for 32 bits.
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Requiring ptr to reach the end rejects a partly numeric text: "12a" gives 0, not 12.
    if (text.empty() || ec != std::errc() || ptr != end) {
        return 0;
    }
    return value;
}

}  // namespace

std::string_view keyboardTypeName(int keyboardType, bool spanishUi) {
    if (!inClassRange(keyboardType)) {
        return kUnknownKeyboard.pick(spanishUi);
    }
    return kKeyboardTypes[static_cast<std::size_t>(keyboardType - 1)].pick(spanishUi);
}

std::string_view functionKeySentence(int functionKeyClass, bool spanishUi) {
    if (!inClassRange(functionKeyClass)) {
        return {};
    }
    return kFunctionKeySentences[static_cast<std::size_t>(functionKeyClass - 1)].pick(spanishUi);
}

std::string keyboardTypeText(const SystemServices& services, bool spanishUi) {
    std::string text(keyboardTypeName(services.keyboardType(0), spanishUi));
    // Type 4 with class 2 reads "IBM enhanced (101- or 102-key) keyboard. 12 function keys." in
    // English; a class outside 1 to 7 leaves the type name alone.
    text += functionKeySentence(services.keyboardType(2), spanishUi);
    return text;
}

std::string localeNameOfDecimalText(const SystemServices& services, std::string_view decimalText) {
    // A text that does not parse is not an early exit: id 0 is looked up like any other, and the
    // fallback name appears only when that lookup returns nothing.
    const auto name = services.localeDisplayName(parseDecimal(decimalText));
    return name ? *name : std::string(kUnknownLocale);
}

std::string systemLanguageName(const SystemServices& services) {
    return localeNameOfDecimalText(services, std::to_string(services.systemDefaultLanguageId()));
}

std::string keyboardLanguageName(const SystemServices& services) {
    // The low word of the handle is the language id; 0x0C0A is passed on as the text "3082".
    const std::uint32_t languageId = services.keyboardLayout() & 0xFFFF;
    return localeNameOfDecimalText(services, std::to_string(languageId));
}

bool keyboardSettingsButtonVisible(const SystemServices& services) {
    return services.keyboardSettingsAvailable();
}

std::optional<MessageText> openKeyboardSettings(SystemServices& services, bool spanishUi) {
    // The order matters: the second parameters are tried only when the first launch answered 32 or
    // less, so a success never opens the settings twice.
    for (const std::string_view parameters :
         {kFirstKeyboardSettingsParameters, kSecondKeyboardSettingsParameters}) {
        if (services.launchKeyboardSettings(std::string(parameters)) > kLaunchSuccessAbove) {
            return std::nullopt;
        }
    }
    return kSettingsFailure.pick(spanishUi);
}

}  // namespace garbolin::core
