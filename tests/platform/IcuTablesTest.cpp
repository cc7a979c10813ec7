// SPDX-License-Identifier: GPL-3.0-or-later
// The tables made from ICU when building give ICU's own answers: every
// byte of every code page, the key cap properties of every code point, the
// language id of every locale name they hold, the locale of every language
// id and every display name they hold.

#include <gtest/gtest.h>
#include <unicode/uchar.h>
#include <unicode/ucnv.h>
#include <unicode/utf16.h>

#include <memory>
#include <string>
#include <utility>

#include "platform/linux/locale/CodePage.h"
#include "platform/linux/locale/IcuLocales.h"
#include "platform/linux/locale/IcuTables.h"
#include "platform/linux/locale/Locales.h"

namespace garbolin::linux_backend {
namespace {

struct CloseConverter {
    void operator()(UConverter* converter) const { ucnv_close(converter); }
};

// What a byte of a Windows code page is through ICU's converter, with the
// program's rule for an undefined byte (its C1 control, else a private-use
// character of its own).
char32_t icuCharacterOf(UConverter* converter, unsigned b) {
    const char byte = static_cast<char>(b);
    UChar units[4] = {};
    UErrorCode status = U_ZERO_ERROR;
    ucnv_resetToUnicode(converter);
    const int32_t length = ucnv_toUChars(converter, units, 4, &byte, 1, &status);
    if (U_SUCCESS(status) && length > 0) {
        int32_t i = 0;
        UChar32 c = 0;
        U16_NEXT(units, i, length, c);
        return static_cast<char32_t>(c);
    }
    return b < 0xA0 ? b : 0xF700 + b;
}

TEST(IcuTables, EveryByteOfEveryCodePageAsIcuDecodesIt) {
    for (const unsigned number :
         {874U, 1250U, 1251U, 1252U, 1253U, 1254U, 1255U, 1256U, 1257U, 1258U}) {
        UErrorCode status = U_ZERO_ERROR;
        const std::string name = "windows-" + std::to_string(number);
        const std::unique_ptr<UConverter, CloseConverter> converter(
            ucnv_open(name.c_str(), &status));
        ASSERT_TRUE(U_SUCCESS(status)) << name;
        ucnv_setToUCallBack(converter.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr,
                            &status);
        const CodePage page(number);
        ASSERT_EQ(page.number(), number);
        for (unsigned b = 0; b < 256; ++b) {
            const char32_t expected = icuCharacterOf(converter.get(), b);
            ASSERT_EQ(static_cast<std::uint32_t>(page.toUnicode(static_cast<std::uint8_t>(b))),
                      static_cast<std::uint32_t>(expected))
                << name << " byte " << b;
            ASSERT_EQ(page.fromUnicode(expected), std::optional<std::uint8_t>(b))
                << name << " byte " << b;
        }
    }
    // A page the tables lack is read as the Western one.
    EXPECT_EQ(CodePage(932).number(), 1252U);
}

TEST(IcuTables, KeyCapPropertiesOfEveryCodePointAsIcuGivesThem) {
    for (char32_t c = 0; c <= 0x110000; ++c) {
        const auto code = static_cast<UChar32>(c);
        ASSERT_EQ(icu_tables::isGraphic(c), u_isgraph(code) != 0) << std::hex << code;
        ASSERT_EQ(icu_tables::isMark(c), (U_GET_GC_MASK(code) & U_GC_M_MASK) != 0)
            << std::hex << code;
        ASSERT_EQ(static_cast<UChar32>(icu_tables::toUpper(c)), u_toupper(code))
            << std::hex << code;
        ASSERT_EQ(static_cast<UChar32>(icu_tables::toLower(c)), u_tolower(code))
            << std::hex << code;
    }
}

TEST(IcuTables, LanguageIdsOfLocalesAsIcuGivesThem) {
    for (const auto& row : icu_tables::data::kNamedLocales) {
        const std::string name(icu_tables::data::kTexts.data() + row.name);
        ASSERT_EQ(languageIdOfLocale(name), languageIdThroughIcu(name)) << name;
    }
    for (const std::size_t letters : {2U, 3U}) {
        std::string name(letters, 'a');
        while (true) {
            ASSERT_EQ(languageIdOfLocale(name), languageIdThroughIcu(name)) << name;
            std::size_t i = letters;
            while (i > 0 && name[i - 1] == 'z') {
                name[--i] = 'a';
            }
            if (i == 0) {
                break;
            }
            ++name[i - 1];
        }
    }
    // Names the tables lack, left to ICU itself.
    for (const char* name : {"es", "en", "sr", "uz", "ast", "zzz", "xx", "es_ES_X", "Es_es",
                             "sr_Latn_RS", "sr_Cyrl_RS", "uz_UZ", "xx_YY", "en_150", "de_AT"}) {
        EXPECT_EQ(languageIdOfLocale(name), languageIdThroughIcu(name)) << name;
    }
    EXPECT_EQ(languageIdOfLocale("es_ES"), 0x0C0A);
    EXPECT_EQ(languageIdOfLocale("en_US"), 0x0409);
    EXPECT_EQ(languageIdOfLocale("es"), 0x0C0A);
}

TEST(IcuTables, LocalesOfLanguageIdsAsIcuGivesThem) {
    for (std::uint32_t id = 0; id <= 0xFFFF; ++id) {
        ASSERT_EQ(localeOfLanguageId(id), localeOfLanguageIdThroughIcu(id)) << std::hex << id;
    }
    // Beyond the tables (a sort order above the language), ICU itself.
    EXPECT_EQ(localeOfLanguageId(0x10407), localeOfLanguageIdThroughIcu(0x10407));
    EXPECT_EQ(localeOfLanguageId(0x0C0A), "es_ES");
    EXPECT_EQ(localeOfLanguageId(0x9999), std::nullopt);
}

TEST(IcuTables, DisplayNamesAsIcuGivesThem) {
    const auto& data = icu_tables::data::kTexts;
    ASSERT_FALSE(icu_tables::data::kDisplayLocales.empty());
    for (const auto& display : icu_tables::data::kDisplayLocales) {
        const std::string displayName(display.name.data());
        for (const auto& named : icu_tables::data::kNamedLocales) {
            const std::string name(data.data() + named.name);
            ASSERT_EQ(localeDisplayName(name, displayName),
                      localeDisplayNameThroughIcu(name, displayName))
                << name << " in " << displayName;
        }
    }
    // Names and display languages the tables lack, left to ICU itself.
    for (const auto& [name, display] : {std::pair{"es_ES", "de_DE"},
                                        {"xx_YY", "en_US"},
                                        {"en_US", "es_XX"},
                                        {"sr_Latn_RS", "fr"}}) {
        EXPECT_EQ(localeDisplayName(name, display), localeDisplayNameThroughIcu(name, display))
            << name << " in " << display;
    }
    EXPECT_EQ(localeDisplayName("es_ES", "en_US"), "Spanish (Spain)");
    EXPECT_EQ(localeDisplayName("en_US", "es_ES"), "Inglés (Estados Unidos)");
    EXPECT_EQ(localeDisplayName("ast_ES", "en_US"), "Asturian (Spain)");
    EXPECT_TRUE(icu_tables::knownLocaleDisplayName("es_ES", "es_MX").has_value());
}

}  // namespace
}  // namespace garbolin::linux_backend
