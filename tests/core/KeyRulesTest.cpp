// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/KeyRules.h"

#include <gtest/gtest.h>

namespace garbolin {
namespace {

// Pins down rules about keys and the characters they type: which characters count as text, which
// ones a key code decides by itself, and how rival dead key sequences for one character are
// ranked. The ranking tests build on each other: modifiers are counted first, the counts go into a
// rank, and the rank decides which offered sequence is kept.
TEST(KeyRules, TypedTextLeavesOutC0DelAndC1) {
    // The two answers are not opposites: 0x80 to 0x9F are neither typed text nor ASCII controls.
    const struct {
        char32_t c;
        bool typed;
        bool asciiControl;
    } cases[] = {
        {0x00, false, true}, {0x1F, false, true},  {0x20, true, false},  {0x7E, true, false},
        {0x7F, false, true}, {0x80, false, false}, {0x9F, false, false}, {0xA0, true, false},
        {0xFF, true, false}, {U'€', true, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isTypedText(c.c), c.typed) << std::hex << unsigned(c.c);
        EXPECT_EQ(isAsciiControl(c.c), c.asciiControl) << std::hex << unsigned(c.c);
    }
}

TEST(KeyRules, KeyCodeDecidesCtrlLettersEnterBackspaceTabAndBreak) {
    constexpr unsigned kCtrlShift = kCtrlBit | kShiftBit;
    // Ctrl with a letter gives the letter's place in the alphabet, so Z gives 0x1A, or 26, with or
    // without Shift. Adding Alt makes the state AltGr, which gives no value. Enter gives a line
    // feed with Ctrl alone, not with Ctrl and Shift.
    const struct {
        unsigned virtualKey;
        unsigned shiftState;
        std::optional<char32_t> typed;
    } cases[] = {
        {'A', kCtrlBit, 0x01},    {'Z', kCtrlShift, 0x1A}, {'A', 0, std::nullopt},
        {'A', kShiftBit, {}},     {'A', kAltGrState, {}},  {'A', kAltBit | kCtrlShift, {}},
        {0x0D, kCtrlBit, U'\n'},  {0x0D, 0, {}},           {0x0D, kCtrlShift, {}},
        {0x08, kCtrlBit, 0x7F},   {0x08, 0, {}},           {0x09, 0, U'\t'},
        {0x09, kShiftBit, U'\t'}, {0x09, kCtrlBit, {}},    {0x03, kCtrlBit, 0x03},
        {'1', kCtrlBit, {}},      {0xDB, kCtrlBit, {}},    {0x1B, kCtrlBit, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(characterOfKeyCode(c.virtualKey, c.shiftState), c.typed)
            << std::hex << c.virtualKey << " state " << c.shiftState;
    }
}

TEST(KeyRules, AltGrCountsAsOneModifierKey) {
    EXPECT_EQ(modifierKeys(0), 0);
    EXPECT_EQ(modifierKeys(kShiftBit), 1);
    EXPECT_EQ(modifierKeys(kAltGrState), 1);
    EXPECT_EQ(modifierKeys(kShiftBit | kAltGrState), 2);
    // The modifiers of both keys are added: one for AltGr on the dead key and one for Shift on the
    // letter.
    EXPECT_EQ(rankOfSequence({0xDE, kAltGrState}, {'A', kShiftBit}, false, 0, 0).modifiers, 2);
}

TEST(KeyRules, SequencesRankByBlockThenModifiersThenKeyOrder) {
    // The keypad flag is compared before the modifier count, although the count is the first
    // field. Lower numbers win in the other fields.
    const struct {
        const char* why;
        SequenceRank better;
        SequenceRank worse;
    } cases[] = {
        {"the main block beats fewer modifiers", {2, false, 9, 9}, {0, true, 0, 0}},
        {"fewer modifiers beat the key order", {1, false, 9, 9}, {2, false, 0, 0}},
        {"the main block beats the keypad", {1, false, 9, 9}, {1, true, 0, 0}},
        {"the dead key listed first", {1, false, 2, 9}, {1, false, 3, 0}},
        {"then the second key listed first", {1, false, 2, 4}, {1, false, 2, 5}},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(c.better.betterThan(c.worse)) << c.why;
        EXPECT_FALSE(c.worse.betterThan(c.better)) << c.why;
    }
    // A rank does not beat itself, so an equal offer gives no reason to replace a kept sequence.
    const SequenceRank same{1, false, 2, 3};
    EXPECT_FALSE(same.betterThan(same));
}

TEST(KeyRules, BestSequenceKeepsTheFirstOfEqualsAndTakesABetterOne) {
    const DeadKeySequence first{{0xDE, 0}, {'A', 0}, "´"};
    const DeadKeySequence equal{{0xBA, 0}, {'A', 0}, "`"};
    const DeadKeySequence better{{0xC0, 0}, {'A', 0}, "~"};
    BestSequences<char32_t> best;
    EXPECT_EQ(best.sequenceFor(U'á'), std::nullopt);
    best.offer(U'á', first, {0, false, 5, 1});
    best.offer(U'á', equal, {0, false, 5, 1});
    EXPECT_EQ(best.sequenceFor(U'á'), first);
    // Only the dead key's position drops, from 5 to 4, and that is enough to replace the kept
    // sequence.
    best.offer(U'á', better, {0, false, 4, 1});
    EXPECT_EQ(best.sequenceFor(U'á'), better);
    EXPECT_EQ(best.sequenceFor(U'é'), std::nullopt);
}

}  // namespace
}  // namespace garbolin
