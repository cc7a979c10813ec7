#include "AboutBox.h"

#include "InterfaceLanguage.h"

namespace garbolin::core {

namespace {

constexpr std::string_view kEnglishSwitch = "English";

}  // namespace

const AboutTexts& aboutTexts(bool spanish) {
    static constexpr AboutTexts kSpanish = {
        kEnglishSwitch,
        "¡Bienvenido!",
        "Espero que esta herramienta te resulte útil, sobre todo cuando escribas en teclados "
        "extraños en los que es imposible encontrar los acentos, la arroba, la letra ñ y otros "
        "caracteres parecidos.",
        "Escríbeme",
    };
    static constexpr AboutTexts kEnglish = {
        "Castellano",
        "Welcome!",
        "I expect it reasonably useful, particularly, when typing at rare keyboards or when "
        "needing accents or special characters (á, ÿ, æ, €... ô¿ô).",
        "Write me",
    };
    return spanish ? kSpanish : kEnglish;
}

std::string_view aboutCaption() {
    return "Acerca de Garbolin";
}

bool aboutOpensInSpanish(std::uint32_t layoutHandle) {
    return isSpanishLayout(layoutHandle);
}

bool aboutSwitchToSpanish(std::string_view currentSwitchLabel) {
    return currentSwitchLabel != kEnglishSwitch;
}

}  // namespace garbolin::core
