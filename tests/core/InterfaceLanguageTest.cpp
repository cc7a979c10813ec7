// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/InterfaceLanguage.h"

#include <gtest/gtest.h>

#include "FakeServices.h"
#include "core/AboutBox.h"

namespace garbolin::core {
namespace {

TEST(InterfaceLanguage, OnlyThePrimaryInputLanguageCounts) {
    const struct {
        std::uint32_t handle;
        bool spanish;
    } cases[] = {
        {0x0C0A0C0A, true},   // Spanish (Spain)
        {0x080A080A, true},   // Spanish (Mexico)
        {0x2C0A2C0A, true},   // Spanish (Argentina)
        {0x0000540A, true},   // Spanish (United States), any device part
        {0x04030403, false},  // Catalan
        {0x04560456, false},  // Galician
        {0x08160816, false},  // Portuguese
        {0x040A0409, false},  // English input language on a Spanish layout
        {0x0409040A, true},   // Spanish input language on a US layout
        {0x0000040A, true},   // Spanish, traditional sort
        {0x00000000, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isSpanishLayout(c.handle), c.spanish) << std::hex << c.handle;
        // The About box makes the same choice by itself.
        EXPECT_EQ(aboutOpensInSpanish(c.handle), c.spanish) << std::hex << c.handle;
    }
}

TEST(InterfaceLanguage, NameQueryFailureIsReportedAndTheChoiceStillMade) {
    testing::FakeServices services = testing::spanishFake();
    services.layoutNameSucceeds = false;
    const LanguageChoice choice = chooseInterfaceLanguage(services);
    EXPECT_TRUE(choice.layoutNameFailed);
    EXPECT_TRUE(choice.spanishUi);

    services.layoutNameSucceeds = true;
    services.layoutHandle = 0x04090409;
    const LanguageChoice english = chooseInterfaceLanguage(services);
    EXPECT_FALSE(english.layoutNameFailed);
    EXPECT_FALSE(english.spanishUi);
}

TEST(InterfaceLanguage, EnglishTextsInTheirWritingOrder) {
    const auto texts = englishMainWindowTexts();
    ASSERT_EQ(texts.size(), 24u);
    EXPECT_EQ(texts.front().control, "Label7");
    EXPECT_EQ(texts.front().text, "Font");
    EXPECT_EQ(texts.back().control, "Copiarcaracter1");
    EXPECT_EQ(texts.back().property, TextProperty::MenuCaption);

    // Captions come first, then hints, then menu captions.
    for (std::size_t i = 1; i < texts.size(); ++i) {
        EXPECT_LE(static_cast<int>(texts[i - 1].property), static_cast<int>(texts[i].property))
            << i;
    }
    int label7Hints = 0;
    for (const ControlText& t : texts) {
        // The English panel headings carry no colon.
        EXPECT_NE(t.text.back(), ':') << t.control;
        if (t.control == "Label7" && t.property == TextProperty::Hint) {
            EXPECT_EQ(t.text, "Installed fonts");
            ++label7Hints;
        }
    }
    EXPECT_EQ(label7Hints, 1);
}

}  // namespace
}  // namespace garbolin::core
