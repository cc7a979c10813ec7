#include "core/AboutBox.h"

#include <gtest/gtest.h>

namespace garbolin::core {
namespace {

TEST(AboutBox, TextsByLanguage) {
    const AboutTexts& es = aboutTexts(true);
    const AboutTexts& en = aboutTexts(false);
    EXPECT_EQ(es.switchLabel, "English");
    EXPECT_EQ(es.welcome, "¡Bienvenido!");
    EXPECT_EQ(es.linkHint, "Escríbeme");
    EXPECT_EQ(en.switchLabel, "Castellano");
    EXPECT_EQ(en.welcome, "Welcome!");
    EXPECT_EQ(en.linkHint, "Write me");
    EXPECT_EQ(en.paragraph,
              "I expect it reasonably useful, particularly, when typing at rare keyboards or when "
              "needing accents or special characters (á, ÿ, æ, €... ô¿ô).");
    // The Spanish paragraph is one sentence that names the hard characters.
    EXPECT_EQ(es.paragraph.find('.'), es.paragraph.size() - 1);
    EXPECT_NE(es.paragraph.find("ñ"), std::string_view::npos);
    EXPECT_EQ(aboutCaption(), "Acerca de Garbolin");
}

TEST(AboutBox, SwitchTogglesAndTwoClicksComeBack) {
    for (const bool first : {true, false}) {
        bool spanish = first;
        spanish = aboutSwitchToSpanish(aboutTexts(spanish).switchLabel);
        EXPECT_EQ(spanish, !first);
        spanish = aboutSwitchToSpanish(aboutTexts(spanish).switchLabel);
        EXPECT_EQ(spanish, first);
    }
    // Only exactly "English" switches to English.
    EXPECT_TRUE(aboutSwitchToSpanish("english"));
    EXPECT_TRUE(aboutSwitchToSpanish(""));
}

}  // namespace
}  // namespace garbolin::core
