// SPDX-License-Identifier: GPL-3.0-or-later
// Outside input that is no proper text: keysyms that name no character,
// locale variables that name no locale, locale names longer than ICU's
// buffers. What the services hand over stays valid text on one line.

#include <gtest/gtest.h>
#include <xkbcommon/xkbcommon.h>

#include <string>

#include "core/KeyboardPanel.h"
#include "core/TableRows.h"
#include "core/Utf8.h"
#include "platform/linux/LinuxServices.h"
#include "platform/linux/locale/Locales.h"

namespace garbolin::testing {
namespace {

using namespace linux_backend;

// A US keymap with the keys given in XKB's symbols syntax put over it.
std::optional<ActiveKeyboard> usKeymapWith(const std::string& keys) {
    const std::string text =
        "xkb_keymap {\n"
        "  xkb_keycodes { include \"evdev+aliases(qwerty)\" };\n"
        "  xkb_types { include \"complete\" };\n"
        "  xkb_compat { include \"complete\" };\n"
        "  xkb_symbols { include \"pc+us+inet(evdev)\"\n" +
        keys + "  };\n};\n";
    const XkbContextPtr context(xkb_context_new(XKB_CONTEXT_NO_ENVIRONMENT_NAMES));
    XkbKeymapPtr keymap(xkb_keymap_new_from_string(
        context.get(), text.c_str(), XKB_KEYMAP_FORMAT_TEXT_V1, XKB_KEYMAP_COMPILE_NO_FLAGS));
    if (!keymap) {
        return std::nullopt;
    }
    return ActiveKeyboard{.keymap = std::move(keymap),
                          .layoutIndex = 0,
                          .model = "pc105",
                          .layout = "us",
                          .variant = {},
                          .watch = nullptr};
}

TEST(HostileText, KeysymsThatAreNoCharacterDoNotNameTheKey) {
    // A surrogate and a value above U+10FFFF on the A key, é and ü on its
    // shifted level: the key is named by its first level with a character.
    for (const char* keysym : {"0x100D800", "0x1110000"}) {
        auto keyboard = usKeymapWith(std::string("    key <AC01> { [ ") + keysym +
                                     ", eacute ] };\n"
                                     "    key <AC02> { [ s, udiaeresis ] };\n");
        ASSERT_TRUE(keyboard.has_value()) << keysym;
        const LinuxServices services(std::move(keyboard), fixedEnvironment({{"LANG", "C"}}));
        const std::vector<core::TableRow> rows = core::buildTableRows(services, false);
        EXPECT_EQ(rows[0xE9][2], "Shift+ \u00C9") << keysym;
        EXPECT_EQ(rows[0x01][2], "Ctrl+ \u00C9") << keysym;
        EXPECT_EQ(rows[0xFC][2], "Shift+ S") << keysym;
        for (const core::TableRow& row : rows) {
            EXPECT_TRUE(core::isValidUtf8(row[2])) << keysym << ": " << row[2];
        }
    }
}

TEST(HostileText, LocaleVariablesThatNameNoLocaleCountAsUnset) {
    struct Case {
        const char* value;
        const char* icuName;  // with LANG=de_DE.UTF-8 behind it
    };
    const Case cases[] = {
        {"es_ES.UTF-8", "es_ES"},
        {"es_ES.UTF-8@euro", "es_ES"},
        {"es_419", "es_419"},
        {"ast_ES", "ast_ES"},
        {"sr_RS@latin", "sr_Latn_RS"},
        {"C.UTF-8", "en_US"},
        {"POSIX", "en_US"},
        {"es\tES\nXX", "de_DE"},
        {"_", "de_DE"},
        {"es_", "de_DE"},
        {"e", "de_DE"},
        {"espa_ES", "de_DE"},
        {"es_ES.", "de_DE"},
        {"es_ES@", "de_DE"},
        {"es-ES", "de_DE"},
        {" es_ES", "de_DE"},
        {"es_ES\n", "de_DE"},
        {"es_E5", "de_DE"},
        {"../../es_ES", "de_DE"},
        {"es_ES.UTF-8@euro\r", "de_DE"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(
            systemLocaleName(fixedEnvironment({{"LC_ALL", c.value}, {"LANG", "de_DE.UTF-8"}})),
            c.icuName)
            << ::testing::PrintToString(std::string(c.value));
    }
    EXPECT_EQ(systemLocaleName(fixedEnvironment({{"LANG", "_"}})), "en_US");

    // What the panel shows stays one line of valid text.
    for (const Case& c : cases) {
        const LinuxServices services(std::nullopt, fixedEnvironment({{"LC_ALL", c.value}}));
        const std::string name = core::systemLanguageName(services);
        EXPECT_TRUE(core::isValidUtf8(name)) << name;
        EXPECT_EQ(name.find_first_of("\t\r\n"), std::string::npos) << name;
        EXPECT_NE(name, "root");
    }
}

TEST(HostileText, LocaleNamesLongerThanIcusBuffersAreReadWithinThem) {
    // ICU's likely-subtags answer for these fills its 157-byte buffer
    // exactly for one of the lengths, which it reports only as a warning.
    const std::uint16_t shortId = languageIdOfLocale("es_ES_X");
    std::string name = "es_ES_X";
    while (name.size() < 200) {
        name += name.size() % 3 == 1 ? "E" : name.size() % 3 == 2 ? "S" : "_";
        EXPECT_EQ(languageIdOfLocale(name), shortId) << name.size();
        // A bare language takes the other way through ICU.
        languageIdOfLocale(std::string(name.size(), 'e'));
    }
    const LinuxServices services(std::nullopt, fixedEnvironment({{"LANG", name}}));
    EXPECT_EQ(services.systemDefaultLanguageId(), 0x0409);
}

}  // namespace
}  // namespace garbolin::testing
