// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/AboutBox.h"

#include <gtest/gtest.h>

namespace garbolin::core {
namespace {

// Checks the about box's texts in both languages and the rule by which its switch changes between
// them. pick(true) gives Spanish and pick(false) English, except that the switch label names the
// other language, the one a click leads to.
TEST(AboutBox, TextsByLanguage) {
    const AboutTexts& texts = kAboutTexts;
    EXPECT_EQ(texts.switchLabel.pick(true), "English");
    EXPECT_EQ(texts.welcome.pick(true), "¡Bienvenido!");
    EXPECT_EQ(texts.linkHint.pick(true), "Escríbeme");
    EXPECT_EQ(texts.switchLabel.pick(false), "Castellano");
    EXPECT_EQ(texts.welcome.pick(false), "Welcome!");
    EXPECT_EQ(texts.linkHint.pick(false), "Write me");
    EXPECT_EQ(texts.paragraph.pick(false),
              "I expect it reasonably useful, particularly, when typing at rare keyboards or when "
              "needing accents or special characters (á, ÿ, æ, €... ô¿ô).");
    // The Spanish paragraph is one sentence that names the hard characters.
    const std::string_view spanishParagraph = texts.paragraph.pick(true);
    // The first full stop is also the last character, so there is no other in the paragraph.
    EXPECT_EQ(spanishParagraph.find('.'), spanishParagraph.size() - 1);
    EXPECT_NE(spanishParagraph.find("ñ"), std::string_view::npos);
    EXPECT_EQ(kAboutCaption, "Acerca de Garbolin");
}

TEST(AboutBox, SwitchTogglesAndTwoClicksComeBack) {
    for (const bool first : {true, false}) {
        bool spanish = first;
        // From Spanish the label is "English", which gives false; the label is then "Castellano",
        // which gives true again. Starting from English takes the same two steps in the other
        // order.
        spanish = aboutSwitchToSpanish(kAboutTexts.switchLabel.pick(spanish));
        EXPECT_EQ(spanish, !first);
        spanish = aboutSwitchToSpanish(kAboutTexts.switchLabel.pick(spanish));
        EXPECT_EQ(spanish, first);
    }
    // Only exactly "English" switches to English.
    EXPECT_TRUE(aboutSwitchToSpanish("english"));
    EXPECT_TRUE(aboutSwitchToSpanish(""));
}

}  // namespace
}  // namespace garbolin::core
