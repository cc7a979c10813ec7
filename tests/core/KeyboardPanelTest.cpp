// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/KeyboardPanel.h"

#include <gtest/gtest.h>

#include "FakeServices.h"

namespace garbolin::core {
namespace {

// Checks the functions behind a keyboard panel: the text naming the keyboard, the lookup of
// language names, whether the settings button shows, and the opening of the system's keyboard
// settings. The tests put plain values into a FakeServices, call the function under test and
// compare the answer with literal text. Most reuse one fake and overwrite its fields between
// checks. The launch test builds a new fake for each case, because it also reads back the list of
// launches the fake recorded.
TEST(KeyboardPanel, KeyboardTypeText) {
    // The two numbers are looked up independently: type picks the first sentence and functionKeys
    // the second. Several cases use different numbers, such as {2, 3} and {5, 2}, so swapping the
    // two queries would fail. A function key class without a text also drops the full stop after
    // the name, as {4, 0} shows.
    const struct {
        int type;
        int functionKeys;
        const char* spanish;
        const char* english;
    } cases[] = {
        {4, 4, "Teclado IBM® extendido (101 ó 102 teclas). 12 teclas de función.",
         "IBM enhanced (101- or 102-key) keyboard. 12 function keys."},
        {0, 0, "Desconocido", "Unknown"},
        {7, 7,
         "Teclado Japonés. Número de teclas de función dependiente del hardware; especificadas "
         "según OEM.",
         "Japanese keyboard. Hardware dependent and specified by the OEM."},
        {1, 1, "IBM® PC/XT® o compatible (83 teclas). 10 teclas de función.",
         "IBM PC/XT or compatible (83-key) keyboard. 10 function keys."},
        {2, 3, "Teclado Olivetti® 'ICO' (102 Teclas). 10 teclas de función.",
         "Olivetti \"ICO\" (102-key) keyboard. 10 function keys."},
        {3, 5, "IBM® PC/AT® (84 teclas) o similar. 10 teclas de función.",
         "IBM PC/AT (84-key) or similar keyboard. 10 function keys."},
        {5, 2, "Teclado Nokia® 1050 o similar. 12 teclas de función.",
         "Nokia 1050 and similar keyboards. 12 function keys."},
        {6, 6, "Teclado Nokia® 9140 o similar. 24 teclas de función.",
         "Nokia 9140 and similar keyboards. 24 function keys."},
        // Out of range on either query: unknown name, no sentence.
        {8, 4, "Desconocido. 12 teclas de función.", "Unknown. 12 function keys."},
        {-1, 8, "Desconocido", "Unknown"},
        {4, 0, "Teclado IBM® extendido (101 ó 102 teclas)",
         "IBM enhanced (101- or 102-key) keyboard"},
    };
    testing::FakeServices services;
    for (const auto& c : cases) {
        services.keyboardTypeValue = c.type;
        services.functionKeyClass = c.functionKeys;
        EXPECT_EQ(keyboardTypeText(services, true), c.spanish) << c.type << "/" << c.functionKeys;
        EXPECT_EQ(keyboardTypeText(services, false), c.english) << c.type << "/" << c.functionKeys;
    }
}

TEST(KeyboardPanel, LocaleLookupParsesDecimalText) {
    testing::FakeServices services;
    // Giving 0 a name makes a failed parse visible: it yields "zero", while 1034 parses well but
    // has no name and yields "<unknown>".
    services.localeNames[0] = "zero";
    // The whole text must be plain decimal digits. A trailing letter, a leading blank, a 0x prefix
    // or a value too large for 32 bits turns the lookup into one for 0, not into a partial number
    // such as 3082 from "3082x".
    const struct {
        const char* text;
        const char* name;
    } cases[] = {
        {"3082", "Spanish (Spain)"},
        {"1033", "English (United States)"},
        {"1034", "<unknown>"},
        // Not a number: looked up as 0.
        {"", "zero"},
        {"abc", "zero"},
        {"3082x", "zero"},
        {" 3082", "zero"},
        {"0x0C0A", "zero"},
        {"99999999999", "zero"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(localeNameOfDecimalText(services, c.text), c.name) << c.text;
    }
}

TEST(KeyboardPanel, SystemAndKeyboardLanguagesAreNamedApart) {
    testing::FakeServices services;
    services.systemLanguage = 0x0409;
    // 0xF00A0C0A has the low word 0x0C0A, which is 3082; the 0xF00A above it must not reach the
    // lookup.
    services.layoutHandle = 0xF00A0C0A;  // only the low word names the language
    EXPECT_EQ(systemLanguageName(services), "English (United States)");
    EXPECT_EQ(keyboardLanguageName(services), "Spanish (Spain)");

    // Neither 0x0416 nor 0x0816 has a name in the fake, so both functions fall back to the same
    // text.
    services.layoutHandle = 0x04160416;
    services.systemLanguage = 0x0816;
    EXPECT_EQ(systemLanguageName(services), "<unknown>");
    EXPECT_EQ(keyboardLanguageName(services), "<unknown>");
}

TEST(KeyboardPanel, SettingsButtonFollowsAvailability) {
    testing::FakeServices services;
    EXPECT_TRUE(keyboardSettingsButtonVisible(services));
    services.settingsAvailable = false;
    EXPECT_FALSE(keyboardSettingsButtonVisible(services));
}

TEST(KeyboardPanel, LaunchSequence) {
    // The Spanish applet name is tried before the English one, whichever language the interface
    // uses.
    const std::vector<std::string> both = {"main.cpl Teclado", "main.cpl Keyboard"};
    const struct {
        // One result per expected launch, in order. Values above 32 mean success, as with
        // ShellExecute: 33 ends the sequence after one launch, while 32 leads to the second name.
        // An error message comes back only when both attempts fail.
        std::vector<std::intptr_t> results;
        std::vector<std::string> launches;
        bool fails;
    } cases[] = {
        {{42}, {"main.cpl Teclado"}, false},
        {{33}, {"main.cpl Teclado"}, false},
        {{32, 33}, both, false},
        {{0, 42}, both, false},
        {{32, 32}, both, true},
        {{2, -1}, both, true},
    };
    for (const bool spanishUi : {true, false}) {
        for (const auto& c : cases) {
            testing::FakeServices services;
            services.launchResults = c.results;
            const auto message = openKeyboardSettings(services, spanishUi);
            EXPECT_EQ(services.launches, c.launches);
            // An empty optional means that the settings opened, so the text is compared only for
            // the failing cases.
            ASSERT_EQ(message.has_value(), c.fails);
            if (message) {
                EXPECT_EQ(message->caption, "***");
                EXPECT_EQ(message->text,
                          spanishUi ? "No fue posible acceder a Teclado; puede acceder desde "
                                      "Inicio >> Panel de Control."
                                    : "Access failed. Go into Start up >> Control Panel.");
            }
        }
    }
}

}  // namespace
}  // namespace garbolin::core
