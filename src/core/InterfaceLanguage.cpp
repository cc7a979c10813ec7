// SPDX-License-Identifier: GPL-3.0-or-later
#include "InterfaceLanguage.h"

#include <array>

#include "AppTexts.h"

namespace garbolin::core {

namespace {

// Settles whether the main window speaks Spanish or English and supplies the English wording for
// it. The choice rests on the language in the active layout handle; the layout-name query only
// raises a failure flag. The English table pairs a control name and a property with its text, so
// one control can have both a caption and a hint.
constexpr std::string_view kCopy = "Copy";
constexpr std::string_view kInstalledFonts = "Installed fonts";

}  // namespace

bool isSpanishLayout(std::uint32_t layoutHandle) {
    // Only the low word carries the language, so the high word is masked off: 0xF00A0C0A leaves
    // 0x0C0A, whose low ten bits are 10, Spanish.
    return isSpanishLanguage(layoutHandle & 0xFFFF);
}

LanguageChoice chooseInterfaceLanguage(const SystemServices& services) {
    LanguageChoice choice;
    const std::uint32_t handle = services.keyboardLayout();
    // Only the query's success matters; the name itself is not used.
    choice.layoutNameFailed = !services.keyboardLayoutName().has_value();
    // Set whether or not the name query failed, so a failure never changes the language.
    choice.spanishUi = isSpanishLayout(handle);
    return choice;
}

std::span<const ControlText> englishMainWindowTexts() {
    using P = TextProperty;
    // Static, because the returned span points into this array after the function has ended.
    static const std::array<ControlText, 24> kTexts = {{
        {"Label7", P::Caption, "Font"},
        {"BitBtn2", P::Caption, kCopy},
        {"Label2", P::Caption, "System language"},
        {"Label5", P::Caption, "Keyboard language"},
        {"SpeedButton2", P::Caption, "Change"},
        {"Label3", P::Caption, "Keyboard type"},
        {"BitBtn1", P::Caption, "Exit"},
        {"SpeedButton1", P::Caption, "About..."},
        {"StringGrid1", P::Hint, kPressAnyKey.english},
        {"Label7", P::Hint, kInstalledFonts},
        {"ComboBox1", P::Hint, kInstalledFonts},
        {"BitBtn2", P::Hint, "Copy to clipboard"},
        {"SpeedButton2", P::Hint, "Keyboard settings"},
        {"BitBtn1", P::Hint, "Good bye"},
        {"SpeedButton1", P::Hint, "Hello"},
        {"Teclasmuertas1", P::Hint,
         "Shows the dead key that types each character without a key of its own"},
        {"Copiarcaracter1", P::Hint,
         "Copies only the characters of the selected rows, without tabs or line breaks"},
        {"Quesesto1", P::MenuCaption, "What is this?"},
        {"Copiar1", P::MenuCaption, kCopy},
        {"Seleccionartodo1", P::MenuCaption, "Select"},
        {"Sloimprimibles1", P::MenuCaption, "Printables"},
        {"Todas1", P::MenuCaption, "All"},
        {"Teclasmuertas1", P::MenuCaption, "Dead keys"},
        {"Copiarcaracter1", P::MenuCaption, "Copy character"},
    }};
    return kTexts;
}

}  // namespace garbolin::core
