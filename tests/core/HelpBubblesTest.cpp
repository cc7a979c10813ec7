#include "core/HelpBubbles.h"

#include <gtest/gtest.h>

namespace garbolin::core {
namespace {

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
        EXPECT_EQ(bubbleGeometry(c.bubble, main, 150, designed), c.frame)
            << static_cast<int>(c.bubble);
    }
}

TEST(HelpBubbles, GeometryFollowsTheFramesAsTheyStand) {
    const Rect designed{233, 108, 268, 79};
    // A moved and widened main window, a wider font list, an odd height.
    EXPECT_EQ(bubbleGeometry(Bubble::FontList, {-40, 300, 900, 600}, 180, designed),
              (Rect{560, 305, 230, 48}));
    EXPECT_EQ(bubbleGeometry(Bubble::KeyboardLanguage, {0, 0, 657, 480}, 150, {233, 108, 268, 80}),
              (Rect{207, 125, 400, 94}));
    // "What is this?" keeps its designed left and size wherever the window is.
    EXPECT_EQ(bubbleGeometry(Bubble::WhatIsThis, {700, 10, 900, 600}, 180, designed),
              (Rect{233, 110, 268, 79}));
}

TEST(HelpBubbles, TextsByLanguage) {
    EXPECT_EQ(bubbleText(Bubble::FontList, true),
              "Despliega una lista con las fuentes instaladas. ");
    EXPECT_EQ(bubbleText(Bubble::FontList, false), "Show the fonts enabled.");
    EXPECT_EQ(bubbleText(Bubble::SystemLanguage, false),
              "It shows the language from \"Regional \"Settings");
    for (const Bubble b :
         {Bubble::FontList, Bubble::CopyButton, Bubble::SystemLanguage, Bubble::KeyboardLanguage,
          Bubble::SettingsButton, Bubble::KeyboardType, Bubble::WhatIsThis}) {
        EXPECT_FALSE(bubbleText(b, true).empty());
        EXPECT_NE(bubbleText(b, true), bubbleText(b, false));
    }
    EXPECT_EQ(bubbleCloseHint(), "Cerrar");
}

}  // namespace
}  // namespace garbolin::core
