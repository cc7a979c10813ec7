// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/HelpBubbles.h"

#include <gtest/gtest.h>

namespace garbolin::core {
namespace {

// Checks where each help bubble opens and what it says. The place comes from the main window's
// frame, the font list's width and the bubble's designed frame, all passed in, so no real window
// is needed. The text depends only on the bubble and the interface language.
TEST(HelpBubbles, GeometryFromMainWindowAndFontList) {
    const Rect main{100, 50, 657, 480};
    const Rect designed{233, 108, 268, 79};
    const struct {
        Bubble bubble;
        Rect frame;
    } cases[] = {
        {Bubble::FontList, {457, 55, 200, 48}},
        {Bubble::CopyButton, {357, 120, 200, 48}},
        {Bubble::SystemLanguage, {457, 170, 270, 59}},
        {Bubble::KeyboardLanguage, {307, 175, 400, 93}},
        {Bubble::SettingsButton, {457, 190, 270, 59}},
        {Bubble::KeyboardType, {457, 250, 270, 59}},
        {Bubble::WhatIsThis, {233, 150, 268, 79}},
    };
    for (const auto& c : cases) {
        // Most bubbles are placed from the window's right edge, here 100 + 657 = 757: the font
        // list's opens at 757 - 300 = 457 and is 150 + 50 = 200 wide. Tops count from the window's
        // top, so 50 + 5 = 55.
        EXPECT_EQ(bubbleGeometry(c.bubble, main, 150, designed), c.frame)
            << static_cast<int>(c.bubble);
    }
}

TEST(HelpBubbles, GeometryFollowsTheFramesAsTheyStand) {
    const Rect designed{233, 108, 268, 79};
    // A moved and widened main window, a wider font list, an odd height.
    EXPECT_EQ(bubbleGeometry(Bubble::FontList, {-40, 300, 900, 600}, 180, designed),
              (Rect{560, 305, 230, 48}));
    // The height follows the designed one: 79 gives 93 above, and 80 gives 94 here.
    EXPECT_EQ(bubbleGeometry(Bubble::KeyboardLanguage, {0, 0, 657, 480}, 150, {233, 108, 268, 80}),
              (Rect{207, 125, 400, 94}));
    // "What is this?" keeps its designed left and size wherever the window is.
    EXPECT_EQ(bubbleGeometry(Bubble::WhatIsThis, {700, 10, 900, 600}, 180, designed),
              (Rect{233, 110, 268, 79}));
}

TEST(HelpBubbles, TextsByLanguage) {
    const struct {
        Bubble bubble;
        bool spanishUi;
        std::string_view text;
    } cases[] = {
        {Bubble::FontList, true, "Despliega una lista con las fuentes instaladas. "},
        {Bubble::FontList, false, "Show the fonts enabled."},
        {Bubble::CopyButton, false, "Copy to Clipboard"},
        {Bubble::SystemLanguage, false, "It shows the language from \"Regional \"Settings"},
        {Bubble::SettingsButton, false, "Open keyboard configuration from theControl Panel."},
        {Bubble::KeyboardType, true, "Muestra el tipo de teclado instalado"},
        {Bubble::KeyboardType, false, "Show the installed keyboard type."},
    };
    // These texts are compared whole, spaces included, so any change of wording must be made here
    // too.
    for (const auto& c : cases) {
        EXPECT_EQ(bubbleText(c.bubble, c.spanishUi), c.text) << static_cast<int>(c.bubble);
    }
    EXPECT_TRUE(bubbleText(Bubble::WhatIsThis, false).starts_with("This grid is showing"));
    EXPECT_TRUE(bubbleText(Bubble::KeyboardLanguage, true).starts_with("Idioma y distribución"));
    // The closing hint is a single constant, the same in both interface languages.
    EXPECT_EQ(kBubbleCloseHint, "Cerrar");
}

}  // namespace
}  // namespace garbolin::core
