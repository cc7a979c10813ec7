// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Preview.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "FakeServices.h"

namespace garbolin::core {
namespace {

// Checks the preview's logic without a window: where it is placed, what caption it shows, how
// control characters are named, and which status message a click gives. Placement, caption and
// names are compared call by call, as their results follow from the arguments alone. The status
// messages are checked as one sequence, because a flag passed from call to call decides whether
// the hint is repeated.
TEST(Preview, PlacementBesidePointerOrAgainstScreenEdges) {
    const Size screen{1024, 768};
    const Size preview{175, 160};
    // Beside the pointer while y < 768 - 160 - 50 = 558 and x < 1024 - 175 - 100 = 749.
    const struct {
        Point pointer;
        // The axes are decided separately. Beside the pointer means x + 100 and y - 5, so (200,
        // 300) gives (300, 295). Past a limit the preview sits against the edge: 1024 - 175 = 849
        // across, 768 - 160 = 608 down. At (748, 558) only y has reached its limit, giving (848,
        // 608). The top is not clamped, hence -5.
        Point corner;
    } cases[] = {
        {{200, 300}, {300, 295}}, {{900, 700}, {849, 608}}, {{748, 557}, {848, 552}},
        {{749, 557}, {849, 552}}, {{748, 558}, {848, 608}}, {{0, 0}, {100, -5}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(previewPlacement(c.pointer, screen, preview), c.corner)
            << c.pointer.x << "," << c.pointer.y;
    }
}

TEST(Preview, Caption) {
    const testing::FakeServices services;
    // Grid row 39 is code 38, the ampersand. It is doubled because a single one in label text
    // marks a mnemonic.
    EXPECT_EQ(previewCaption(39, services), "&&");
    EXPECT_EQ(previewCaption(1, services), "");
    EXPECT_EQ(previewCaption(66, services), "A");
    EXPECT_EQ(previewCaption(129, services), "€");
    EXPECT_EQ(previewCaption(256, services), "ÿ");
    // Row 0 is the header and 257 lies past the last code; both give an empty caption.
    EXPECT_EQ(previewCaption(0, services), "");
    EXPECT_EQ(previewCaption(257, services), "");
}

TEST(Preview, ControlCharacterNames) {
    EXPECT_EQ(controlCharacterName(1), "NUL (Null)\tNulo");
    EXPECT_EQ(controlCharacterName(14), "CR (Carriage return)\tRetorno de carro");
    EXPECT_EQ(controlCharacterName(24),
              "ETB (End of transmission block)  Fin del bloque de transmisión");
    EXPECT_EQ(controlCharacterName(28), "ESC (Escape)\t Escape");
    EXPECT_EQ(controlCharacterName(32), "US (Unit separator)\tSeparador de unidad");
    EXPECT_EQ(controlCharacterName(0), "");
    EXPECT_EQ(controlCharacterName(33), "");
    for (int row = 1; row <= 32; ++row) {
        const std::string_view name = controlCharacterName(row);
        // Every name but ETB's has one tab before its Spanish name.
        EXPECT_EQ(std::count(name.begin(), name.end(), '\t'), row == 24 ? 0 : 1) << row;
    }
}

// A selection of one cell in column 1, written as left, top, right, bottom.
GridRect row(int r) {
    return {1, r, 1, r};
}

TEST(Preview, StatusMessageSequence) {
    const std::string es = "Carácter de Control:    ";
    const std::string en = "Control character:    ";
    const struct {
        GridRect selection;
        bool spanishUi;
        std::optional<std::string> message;
        bool hintShownAfter;
    } steps[] = {
        {row(66), true, "Presione una tecla", true},
        {row(66), true, std::nullopt, true},
        {row(200), true, std::nullopt, true},
        // A multi-row selection neither speaks nor touches the flag.
        {{1, 2, 1, 5}, true, std::nullopt, true},
        {row(1), true, es + "NUL (Null)\tNulo", false},
        {{0, 66, 5, 70}, true, std::nullopt, false},
        {row(1), true, es + "NUL (Null)\tNulo", false},
        {row(33), true, "Presione una tecla", true},
        {row(28), false, en + "ESC (Escape)\t Escape (Spanish)", false},
        {row(32), false, en + "US (Unit separator)\tSeparador de unidad (Spanish)", false},
        {row(98), false, "Press any key", true},
        {row(256), false, std::nullopt, true},
    };
    // The flag is carried through all the steps, so their order matters. The hint sets it and is
    // then held back until a control character clears it; row 33, code 32, is the first row that
    // brings the hint again.
    bool hintShown = false;
    int step = 0;
    for (const auto& s : steps) {
        EXPECT_EQ(clickStatusMessage(s.selection, s.spanishUi, hintShown), s.message) << step;
        EXPECT_EQ(hintShown, s.hintShownAfter) << step;
        ++step;
    }
}

}  // namespace
}  // namespace garbolin::core
