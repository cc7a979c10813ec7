// SPDX-License-Identifier: GPL-3.0-or-later
// The Linux services' answers that do not depend on a key search: layout
// handles, virtual-key codes, languages, code pages and the keyboard source.

#include <gtest/gtest.h>
#include <xkbcommon/xkbcommon.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>

#include "KeymapServices.h"
#include "TemporaryFolder.h"
#include "core/KeyColumn.h"
#include "platform/linux/locale/CodePage.h"
#include "platform/linux/locale/Locales.h"

namespace garbolin::testing {
namespace {

using namespace linux_backend;

// Builds a services object for each case and compares its answers with fixed values. The keyboard
// comes from a keymap kept with the tests (servicesForLayout), from rule names (keyboardFromNames)
// or, with std::nullopt, from nothing, and the variables come from fixedEnvironment. Leaving the
// keyboard out shows that an answer rests on the variables alone, while a fixed LANG with changing
// layouts shows what the layout decides. The last test goes a step further back and follows how
// variables, a file and the fallback layout lead to the keyboard that the services are given.
struct HandleCase {
    const char* layout;
    const char* variant;
    std::uint32_t handle;
};

// The low half of a handle is the language id, and the high half need not equal it. For es(cat)
// 0x0C0A0403 joins 0x0403, Catalan, to 0x0C0A, the Spanish of the plain layout. For ch(fr) both
// halves are 0x100C, so a variant can also change the high half.
TEST(LinuxServices, LayoutHandleNamesTheLanguageOfLayoutAndVariant) {
    const HandleCase cases[] = {
        {"es", "", 0x0C0A0C0A},    {"es", "nodeadkeys", 0x0C0A0C0A}, {"es", "cat", 0x0C0A0403},
        {"es", "ast", 0x0C0A1000}, {"latam", "", 0x080A580A},        {"us", "", 0x04090409},
        {"gb", "", 0x08090809},    {"de", "", 0x04070407},           {"fr", "", 0x040C040C},
        {"pt", "", 0x08160816},    {"br", "", 0x04160416},           {"it", "", 0x04100410},
        {"ch", "fr", 0x100C100C},
    };
    for (const HandleCase& c : cases) {
        const auto services = servicesForLayout(c.layout, c.variant);
        EXPECT_EQ(services->keyboardLayout(), c.handle) << c.layout << "(" << c.variant << ")";
        EXPECT_TRUE(services->keyboardLayoutName().has_value());
    }
}

// The rules take a layout's variant beside it or in parentheses after it
// ("es(nodeadkeys)", also as an item of a list): every Spanish layout and
// variant gives the same language, key names and keys written either way.
TEST(LinuxServices, LayoutOfEverySpellingHasTheSameLanguage) {
    std::vector<Layout> spanish;
    for (const Layout& l : listedLayouts()) {
        if (l.layout == "es" || l.layout == "latam") {
            spanish.push_back(l);
        }
    }
    // An unreadable registry gives an empty list, and the loop below would then pass without
    // checking a single layout.
    ASSERT_GT(spanish.size(), 10U) << kRulesList;
    // The index picks one layout of a comma-separated list, counted from 0. LANG is C.UTF-8
    // throughout, so Spanish answers below can only come from the layout.
    const auto servicesFor = [](const RuleNames& names, std::size_t index) {
        return LinuxServices(keyboardFromNames(names, index),
                             fixedEnvironment({{"LANG", "C.UTF-8"}, {"PATH", "/nonexistent"}}));
    };
    for (const Layout& l : spanish) {
        SCOPED_TRACE(describe(l));
        const LinuxServices apart = servicesFor({"evdev", "pc105", l.layout, l.variant, ""}, 0);
        if (apart.keyboardMap() == nullptr) {
            continue;  // does not compile, whichever way it is written
        }
        // The spelling with the variant in its own field is the reference; the others are compared
        // with it, so the test needs no table of handles for the registry's layouts.
        const std::uint32_t handle = apart.keyboardLayout();
        // Catalan and Asturian are languages of their own.
        if (l.variant != "cat" && l.variant != "ast") {
            // The low ten bits of a language id are its primary language, without the country.
            // 0x0C0A for Spain and 0x580A for Latin America both leave 0x0A, Spanish.
            EXPECT_EQ(handle & 0x3FF, 0x0AU);
            // Scan code 0x0E is the Backspace key, BKSP in kPcKeys.
            EXPECT_EQ(apart.keyNameOfScanCode(0x0E), "RETROCESO");
        }
        const std::string written = describe(l);
        // In the two lists the layout stands second, hence index 1. The last list also has a
        // variant field whose second place is empty and whose third belongs to de: the variant in
        // parentheses must hold beside the empty place, and nodeadkeys must not slip to the
        // Spanish layout.
        const LinuxServices spellings[] = {
            servicesFor({"evdev", "pc105", written, "", ""}, 0),
            servicesFor({"evdev", "pc105", "us," + written, "", ""}, 1),
            servicesFor({"evdev", "pc105", "us," + written + ",de", ",,nodeadkeys", ""}, 1),
        };
        for (const LinuxServices& spelled : spellings) {
            ASSERT_NE(spelled.keyboardMap(), nullptr);
            EXPECT_EQ(spelled.keyboardLayout(), handle);
            EXPECT_EQ(spelled.keyNameOfScanCode(0x0E), apart.keyNameOfScanCode(0x0E));
            // The codes are bytes of the ANSI code page: in 1252 they are @, €, Ñ and ñ,
            // characters whose keys differ between layouts, so a layout taken from the wrong place
            // in the list would show here.
            for (const std::uint8_t code : {64, 128, 209, 241}) {
                EXPECT_EQ(spelled.vkKeyScan(code), apart.vkKeyScan(code)) << int{code};
            }
        }
    }
}

// Neo types characters of its own on the keypad with Num Lock off; their
// texts say so, in the interface language, and those that hold with Num
// Lock on say nothing.
TEST(LinuxServices, KeypadTextsThatNeedNumLockOffSaySo) {
    const LinuxServices neo(keyboardFromNames({"evdev", "pc105", "de", "neo", ""}),
                            fixedEnvironment({{"LANG", "C.UTF-8"}, {"PATH", "/nonexistent"}}));
    ASSERT_NE(neo.keyboardMap(), nullptr);
    // The last argument chooses the language of the note. LANG is the same for both calls, so the
    // Spanish words follow from the argument alone.
    EXPECT_EQ(core::keyText(0xB1, neo, true), "AltGr+ Num + (Bloq Num desactivado)");  // ±
    EXPECT_EQ(core::keyText(0xB1, neo, false), "AltGr+ Num + (Num Lock off)");
    EXPECT_EQ(core::keyText(0xD7, neo, false), "Num *");  // ×
    EXPECT_FALSE(neo.keyNeedsNumLockOff(0xD7));
}

TEST(LinuxServices, NamesLanguagesInTheSystemLanguage) {
    const auto spanish = servicesForLayout("es", "", "es_ES.UTF-8");
    EXPECT_EQ(spanish->systemDefaultLanguageId(), 0x0C0A);
    EXPECT_EQ(spanish->localeDisplayName(0x0C0A), "Español (España)");
    EXPECT_EQ(spanish->localeDisplayName(0x0409), "Inglés (Estados Unidos)");
    EXPECT_EQ(spanish->localeDisplayName(0x9999), std::nullopt);
    EXPECT_EQ(spanish->localeDisplayName(0), std::nullopt);

    // The layout's language and the system's are kept apart: the names are now in English although
    // the layout is a Spanish one. The handle of es(ast) is 0x0C0A1000, and its low half 0x1000 is
    // the id Windows uses for locales without one of their own, so the number alone cannot name
    // Asturian.
    const auto english = servicesForLayout("es", "ast", "C.UTF-8");
    EXPECT_EQ(english->systemDefaultLanguageId(), 0x0409);
    EXPECT_EQ(english->localeDisplayName(0x0C0A), "Spanish (Spain)");
    // Asturian has no Windows id; the layout's own id still names it.
    EXPECT_EQ(english->localeDisplayName(english->keyboardLayout() & 0xFFFF), "Asturian (Spain)");
}

TEST(LinuxServices, SystemLanguageComesFromTheMessagesLocale) {
    struct Case {
        std::map<std::string, std::string, std::less<>> variables;
        std::uint16_t languageId;
    };
    // LC_ALL and LC_MESSAGES each win over LANG. A modifier counts when it names a script, as
    // @latin turns sr_RS from 0x281A into 0x241A, and @euro changes nothing. Without variables, or
    // with C or POSIX, the answer is US English, 0x0409.
    const Case cases[] = {
        {{{"LANG", "es_ES.UTF-8"}}, 0x0C0A},
        {{{"LANG", "es_MX.UTF-8"}}, 0x080A},
        {{{"LANG", "es"}}, 0x0C0A},  // a bare language: its likely country
        {{{"LANG", "pt_BR.UTF-8"}}, 0x0416},
        {{{"LC_ALL", "C"}, {"LANG", "es_ES.UTF-8"}}, 0x0409},
        {{{"LC_MESSAGES", "de_DE.UTF-8@euro"}, {"LANG", "es_ES.UTF-8"}}, 0x0407},
        {{{"LANG", "POSIX"}}, 0x0409},
        {{}, 0x0409},
        // The script of the locale, as its modifier or the language's custom gives it.
        {{{"LANG", "sr_RS.UTF-8"}}, 0x281A},
        {{{"LANG", "sr_RS@latin"}}, 0x241A},
        {{{"LANG", "sr_ME.UTF-8"}}, 0x301A},
        {{{"LANG", "uz_UZ.UTF-8"}}, 0x0443},
        {{{"LANG", "uz_UZ.UTF-8@cyrillic"}}, 0x0843},
        {{{"LANG", "tg_TJ.UTF-8"}}, 0x0428},
    };
    for (const Case& c : cases) {
        const LinuxServices services(std::nullopt, fixedEnvironment(c.variables));
        // One case has no variables at all, and the first element of an empty map must not be
        // read.
        EXPECT_EQ(services.systemDefaultLanguageId(), c.languageId)
            << (c.variables.empty() ? "" : c.variables.begin()->second);
    }
}

TEST(LinuxServices, AnsiCodePageFollowsTheSystemLanguage) {
    struct Case {
        const char* lang;
        unsigned codePage;
        std::uint8_t byte;
        char32_t character;
    };
    // Each row is checked in both directions. Byte 0x81 has no character in 1252 and stands for
    // the control with the same number, U+0081, so it still comes back as 0x81. For Serbian the
    // script decides: 1251 for Cyrillic, 1250 with @latin.
    const Case cases[] = {
        {"es_ES.UTF-8", 1252, 0x80, U'€'},      {"es_ES.UTF-8", 1252, 0x81, U'\u0081'},
        {"es_ES.UTF-8", 1252, 0xF1, U'ñ'},      {"ru_RU.UTF-8", 1251, 0xC0, U'А'},
        {"pl_PL.UTF-8", 1250, 0xB3, U'ł'},      {"el_GR.UTF-8", 1253, 0xC1, U'Α'},
        {"tr_TR.UTF-8", 1254, 0xF0, U'ğ'},      {"he_IL.UTF-8", 1255, 0xE0, U'א'},
        {"ar_EG.UTF-8", 1256, 0xC7, U'ا'},      {"lt_LT.UTF-8", 1257, 0xE8, U'č'},
        {"vi_VN.UTF-8", 1258, 0xA0, U'\u00A0'}, {"th_TH.UTF-8", 874, 0xA1, U'ก'},
        {"ja_JP.UTF-8", 1252, 0xE9, U'é'},  // Windows would use a double-byte page
        {"sr_RS.UTF-8", 1251, 0xC0, U'А'},      {"sr_RS@latin", 1250, 0x8A, U'Š'},
        {"uz_UZ.UTF-8", 1254, 0xF0, U'ğ'},
    };
    for (const Case& c : cases) {
        const LinuxServices services(std::nullopt, fixedEnvironment({{"LANG", c.lang}}));
        EXPECT_EQ(services.ansiCodePage(), c.codePage) << c.lang;
        EXPECT_EQ(static_cast<std::uint32_t>(CodePage(c.codePage).toUnicode(c.byte)),
                  static_cast<std::uint32_t>(c.character))
            << c.lang;
        EXPECT_EQ(services.unicodeToAnsi(c.character), c.byte) << c.lang;
    }
}

TEST(CodePage, EveryByteIsOneCharacterAndComesBack) {
    for (const unsigned number :
         {874U, 1250U, 1251U, 1252U, 1253U, 1254U, 1255U, 1256U, 1257U, 1258U}) {
        const CodePage page(number);
        // With a page of another number the loop below would test the wrong table.
        ASSERT_EQ(page.number(), number);
        std::set<char32_t> seen;
        for (unsigned b = 0; b < 256; ++b) {
            const char32_t c = page.toUnicode(static_cast<std::uint8_t>(b));
            // The insertion fails when an earlier byte already gave this character; two such bytes
            // could not both come back from fromUnicode.
            EXPECT_TRUE(seen.insert(c).second) << number << " byte " << b;
            EXPECT_EQ(page.fromUnicode(c), b) << number << " byte " << b;
        }
        // A Chinese character is on none of these single-byte pages, and the answer is no byte at
        // all, not a substitute such as '?'.
        EXPECT_EQ(page.fromUnicode(U'\u4E00'), std::nullopt);
    }
    const LinuxServices services(std::nullopt, fixedEnvironment({}), 1252);
    // Byte 0 gives a string of length one holding a NUL. The length is spelled out because a plain
    // literal would be cut at the NUL and compare as empty.
    EXPECT_EQ(services.ansiToUtf8(0), std::string(1, '\0'));
    EXPECT_EQ(services.ansiToUtf8(0x80), "€");
}

TEST(LinuxServices, VirtualKeysFollowWindowsRules) {
    struct Case {
        const char* layout;
        const char* key;  // XKB key name
        unsigned virtualKey;
    };
    // Letters follow the layout, not the place: AD01 is Q on us and A on fr. The digit row keeps
    // its digits even on fr, where AE01 types & unshifted. The left Shift key gives the general
    // Shift code 0x10, not the code for its side.
    const Case cases[] = {
        {"us", "AD01", 'Q'},  {"fr", "AD01", 'A'},  {"fr", "AC10", 'M'},  {"de", "AD06", 'Z'},
        {"fr", "AE01", '1'},  {"fr", "AE10", '0'},  {"es", "AE02", '2'},  {"us", "AE11", 0xBD},
        {"es", "AC10", 0xBA}, {"us", "LSGT", 0xE2}, {"us", "RTRN", 0x0D}, {"us", "KPDV", 0x6F},
        {"us", "FK01", 0x70}, {"us", "LFSH", 0x10}, {"es", "SPCE", 0x20}, {"us", "ESC", 0x1B},
    };
    for (const Case& c : cases) {
        const auto services = servicesForLayout(c.layout);
        xkb_keymap* keymap = services->keyboardMap()->keymap();
        const xkb_keycode_t keycode = xkb_keymap_key_by_name(keymap, c.key);
        // With no symbol given, the answer has to come from the key and the layout alone.
        EXPECT_EQ(services->virtualKeyOfKeyEvent(keycode, XKB_KEY_NoSymbol), c.virtualKey)
            << c.layout << " " << c.key;
    }
    // The keypad by what it types: digits with Num Lock, movement without.
    const auto us = servicesForLayout("us");
    const xkb_keycode_t kp7 = xkb_keymap_key_by_name(us->keyboardMap()->keymap(), "KP7");
    // The same key code gives two answers, so for the keypad the symbol of the event decides: 0x67
    // is the Windows code of keypad 7, 0x24 that of Home.
    EXPECT_EQ(us->virtualKeyOfKeyEvent(kp7, XKB_KEY_KP_7), 0x67U);
    EXPECT_EQ(us->virtualKeyOfKeyEvent(kp7, XKB_KEY_KP_Home), 0x24U);
    EXPECT_EQ(us->virtualKeyOfKeyEvent(0, XKB_KEY_NoSymbol), 0U);
}

TEST(LinuxServices, CharacterKeysHaveDistinctVirtualKeysThatLeadBackToThem) {
    for (const char* layout : {"us", "es", "latam", "de", "fr", "gb", "pt", "br", "ru", "ch"}) {
        const auto services = servicesForLayout(layout);
        xkb_keymap* keymap = services->keyboardMap()->keymap();
        // The set starts anew for each layout, since codes need only be distinct within one.
        std::set<unsigned> used;
        for (const PhysicalKey& key : physicalKeys(keymap)) {
            if (!key.key->isCharacterKey()) {
                continue;
            }
            const std::string_view name = key.key->xkbName;
            const unsigned vk = services->virtualKeyOfKeyEvent(key.keycode, XKB_KEY_NoSymbol);
            // 0 is the answer for a key without a code. This must hold on ru too, whose letters
            // are not Latin.
            ASSERT_NE(vk, 0U) << layout << " " << name;
            EXPECT_TRUE(used.insert(vk).second) << layout << " " << name << " shares " << vk;
            // The way back must end at the place that was pressed: on de, AD06 gives 'Z', and 'Z'
            // must lead to scan code 0x15, which is the Y key of a US keyboard.
            EXPECT_EQ(services->scanCodeOfVirtualKey(vk), key.key->scanCode)
                << layout << " " << name;
        }
    }
}

TEST(LinuxServices, KeyboardTypeComesFromTheModel) {
    struct Case {
        const char* model;
        int type;
        int functionKeys;
    };
    // What follows a '+' in the model does not matter, and a model that is not recognised gives 0
    // for both values.
    for (const Case& c :
         {Case{"pc105", 4, 4}, Case{"pc104", 4, 4}, Case{"pc101", 4, 4}, Case{"pc105+inet", 4, 4},
          Case{"evdev", 4, 4}, Case{"jp106", 7, 4}, Case{"macintosh", 0, 0}, Case{"", 0, 0}}) {
        const KeyboardKind kind = keyboardKindOfModel(c.model);
        EXPECT_EQ(kind.type, c.type) << c.model;
        EXPECT_EQ(kind.functionKeyClass, c.functionKeys) << c.model;
    }
    const auto services = servicesForLayout("es");
    // The argument is that of the Windows call GetKeyboardType: 0 asks for the type, 2 for the
    // function keys. The kept keymaps are given the model pc105, hence 4 for both.
    EXPECT_EQ(services->keyboardType(0), 4);
    EXPECT_EQ(services->keyboardType(2), 4);
}

TEST(LinuxServices, WithoutAKeymapEverythingHasItsFallback) {
    const LinuxServices services(std::nullopt, fixedEnvironment({}));
    EXPECT_EQ(services.keyboardLayout(), 0U);
    EXPECT_EQ(services.keyboardLayoutName(), std::nullopt);
    // No key is -1 here, as with the Windows call VkKeyScan, while the other numeric answers fall
    // back to 0.
    EXPECT_EQ(services.vkKeyScan('a'), -1);
    EXPECT_EQ(services.scanCodeOfVirtualKey('A'), 0U);
    EXPECT_EQ(services.keyNameOfScanCode(0x1E), "");
    EXPECT_EQ(services.keyboardType(0), 0);
    // Key code 38 is the A key under evdev. Even with the symbol a given, no code is worked out
    // without a keymap.
    EXPECT_EQ(services.virtualKeyOfKeyEvent(38, XKB_KEY_a), 0U);
}

TEST(LinuxServices, CharactersAreNamedByTheirUnicodeNameElseTheirCode) {
    const LinuxServices services(std::nullopt, fixedEnvironment({}));
    const std::pair<char32_t, const char*> cases[] = {
        {U'\u00E1', "LATIN SMALL LETTER A WITH ACUTE"},
        {U'\u20AC', "EURO SIGN"},
        {U' ', "SPACE"},
        {U'\u0081', "<control-0081>"},  // a C1 control has no name of its own
        {U'\uFFFF', "<noncharacter-FFFF>"},
    };
    for (const auto& [character, name] : cases) {
        EXPECT_EQ(services.characterName(character), name) << static_cast<unsigned>(character);
    }
}

TEST(KeyboardSource, ConfigurationComesFromTheVariablesThenTheFile) {
    const TemporaryFolder dir;
    const std::string file = dir.write("keyboard",
                                       "# keyboard configuration\n"
                                       "XKBMODEL=\"pc105\"\n"
                                       "XKBLAYOUT='es'\n"
                                       "XKBVARIANT=\"cat\"\n"
                                       "XKBOPTIONS=\"\"\n");
    auto names = configuredKeyboardNames(fixedEnvironment({}), file);
    ASSERT_TRUE(names.has_value());
    EXPECT_EQ(names->layout, "es");
    EXPECT_EQ(names->variant, "cat");
    EXPECT_EQ(names->model, "pc105");

    // The file is still there and says es, so de,us shows that the variables win. The trailing
    // comma leaves the second layout, us, without a variant.
    names = configuredKeyboardNames(
        fixedEnvironment({{"XKB_DEFAULT_LAYOUT", "de,us"}, {"XKB_DEFAULT_VARIANT", "nodeadkeys,"}}),
        file);
    ASSERT_TRUE(names.has_value());
    EXPECT_EQ(names->layout, "de,us");

    EXPECT_FALSE(configuredKeyboardNames(fixedEnvironment({}), (dir.path() / "none").string()));

    // No server, a layout that does not compile: the US layout, and a
    // message for the user that names the refused layout on one line; the
    // services hand it on once, after the keyboard library's own line.
    std::vector<std::string> messages;
    // The newline in the layout's name becomes '?' in the message, so that a configured value
    // cannot break it into two lines.
    const auto keyboard =
        activeKeyboard(fixedEnvironment({{"XKB_DEFAULT_LAYOUT", "no-such\nlayout"}}),
                       (dir.path() / "none").string(), {}, messages);
    ASSERT_TRUE(keyboard.has_value());
    EXPECT_EQ(keyboard->layout, "us");
    const std::vector<std::string> refused{
        "the configured keyboard layout \"no-such?layout\" (variant \"\") could not be compiled; "
        "the US layout is used"};
    EXPECT_EQ(messages, refused);
    const auto told =
        makeLinuxServices(fixedEnvironment({{"XKB_DEFAULT_LAYOUT", "no-such\nlayout"}}),
                          (dir.path() / "none").string());
    const std::vector<std::string> toldMessages = told->takeMessages();
    // The elements are read by index below, so a wrong count has to end the test here.
    ASSERT_EQ(toldMessages.size(), 2u);
    EXPECT_TRUE(toldMessages[0].starts_with("keyboard library: ")) << toldMessages[0];
    EXPECT_EQ(toldMessages[1], refused[0]);
    // Taking the messages empties the list, so a second call must not repeat them to the user.
    EXPECT_TRUE(told->takeMessages().empty());

    // The index picks the same place in both lists: place 1 of "us,es" is es and place 1 of ",cat"
    // is cat.
    const auto second = keyboardFromNames({"evdev", "pc105", "us,es", ",cat", ""}, 1);
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(second->layout, "es");
    EXPECT_EQ(second->variant, "cat");
    const LinuxServices services(keyboardFromNames({"evdev", "pc105", "us,es", "", ""}, 1),
                                 fixedEnvironment({}));
    EXPECT_EQ(services.keyboardLayout(), 0x0C0A0C0AU);
    // The low byte 0x32 is the key '2', the high byte holds the modifiers: 2 for Ctrl plus 4 for
    // Alt, which together are AltGr. The US layout in first place would give Shift, 0x0132.
    EXPECT_EQ(services.vkKeyScan('@'), 0x0632);  // AltGr+2 on the second layout
}

}  // namespace
}  // namespace garbolin::testing
