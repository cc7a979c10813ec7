// SPDX-License-Identifier: GPL-3.0-or-later
// What the window does with a key on each kind of control before its key
// preview, and the Menu key's one key-down from its two events.

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "keys/DialogKeys.h"
#include "keys/MenuKeyPresses.h"

namespace garbolin::ui {

void PrintTo(DialogKey key, std::ostream* out) {
    static const char* const kNames[] = {"None",          "KeepsFocus", "MovesFocus",
                                         "PressesButton", "OpensList",  "FocusNext",
                                         "FocusPrevious", "OpensMenu",  "CopiesCharacters"};
    *out << kNames[static_cast<int>(key)];
}

namespace {

constexpr DialogKeyModifiers kNone{};
constexpr DialogKeyModifiers kShift{true, false, false, false};
constexpr DialogKeyModifiers kCtrl{false, true, false, false};
constexpr DialogKeyModifiers kCtrlShift{true, true, false, false};
constexpr DialogKeyModifiers kAlt{false, false, true, false};
constexpr DialogKeyModifiers kCtrlAlt{false, true, true, false};
constexpr DialogKeyModifiers kCtrlMeta{false, true, false, true};

struct Case {
    const char* what;
    ControlKind control;
    DialogKeyName key;
    DialogKeyModifiers modifiers;
    DialogKey expected;
};

using K = DialogKeyName;
using C = ControlKind;
using D = DialogKey;

const Case kCases[] = {
    // Ctrl+Tab goes round from everywhere; with Alt it is an ordinary key.
    {"Ctrl+Tab in the grid", C::Grid, K::Tab, kCtrl, D::FocusNext},
    {"Ctrl+Shift+Tab in the grid", C::Grid, K::Backtab, kCtrlShift, D::FocusPrevious},
    {"Ctrl+Shift+Tab as Tab with Shift", C::Button, K::Tab, kCtrlShift, D::FocusPrevious},
    {"Ctrl+Tab on the font list", C::FontList, K::Tab, kCtrl, D::FocusNext},
    {"Ctrl+Alt+Tab on a button: plain Tab", C::Button, K::Tab, kCtrlAlt, D::MovesFocus},
    // The grid keeps everything else: every key-down takes the focus there.
    {"Tab in the grid", C::Grid, K::Tab, kNone, D::None},
    {"Shift in the grid", C::Grid, K::Modifier, kShift, D::None},
    {"F1 in the grid", C::Grid, K::F1, kNone, D::None},
    {"Shift+F10 in the grid", C::Grid, K::F10, kShift, D::None},
    {"Space in the grid", C::Grid, K::Space, kNone, D::None},
    // Ctrl+Insert on the grid copies the characters alone; with anything
    // more, or elsewhere, it is an ordinary key.
    {"Ctrl+Insert in the grid", C::Grid, K::Insert, kCtrl, D::CopiesCharacters},
    {"Insert in the grid", C::Grid, K::Insert, kNone, D::None},
    {"Ctrl+Shift+Insert in the grid", C::Grid, K::Insert, kCtrlShift, D::None},
    {"Ctrl+Alt+Insert in the grid", C::Grid, K::Insert, kCtrlAlt, D::None},
    {"Ctrl+logo+Insert in the grid", C::Grid, K::Insert, kCtrlMeta, D::None},
    {"Ctrl+Insert on a button", C::Button, K::Insert, kCtrl, D::None},
    {"Ctrl+F12 in the grid", C::Grid, K::F12, kCtrl, D::CopiesCharacters},
    {"Ctrl+Shift+F12 in the grid", C::Grid, K::F12, kCtrlShift, D::None},
    {"Ctrl+F12 on a button", C::Button, K::F12, kCtrl, D::None},
    // A modifier's own press leaves the focus on any other control.
    {"Shift on a button", C::Button, K::Modifier, kShift, D::KeepsFocus},
    {"Ctrl on the font list", C::FontList, K::Modifier, kCtrl, D::KeepsFocus},
    {"Alt on a label", C::Other, K::Modifier, kAlt, D::KeepsFocus},
    // Tab and Shift+Tab move the focus off the grid.
    {"Tab on a button", C::Button, K::Tab, kNone, D::MovesFocus},
    {"Shift+Tab on the font list", C::FontList, K::Backtab, kShift, D::MovesFocus},
    {"Tab on a label", C::Other, K::Tab, kNone, D::MovesFocus},
    // The help of the focused control.
    {"F1 on a button", C::Button, K::F1, kNone, D::OpensMenu},
    {"Shift+F10 on the font list", C::FontList, K::F10, kShift, D::OpensMenu},
    {"Menu on a label", C::Other, K::Menu, kNone, D::OpensMenu},
    {"F10 alone on a button", C::Button, K::F10, kNone, D::None},
    {"Ctrl+F1 on a button", C::Button, K::F1, kCtrl, D::None},
    // Buttons: Enter and Space press them, the arrows move the focus.
    {"Enter on a button", C::Button, K::Return, kNone, D::PressesButton},
    {"keypad Enter on a button", C::Button, K::Enter, kNone, D::PressesButton},
    {"Space on a button", C::Button, K::Space, kNone, D::PressesButton},
    {"Ctrl+Enter on a button", C::Button, K::Return, kCtrl, D::None},
    {"Shift+Space on a button", C::Button, K::Space, kShift, D::None},
    {"Down on a button", C::Button, K::Down, kNone, D::MovesFocus},
    {"Shift+Left on a button", C::Button, K::Left, kShift, D::MovesFocus},
    {"Alt+Down on a button", C::Button, K::Down, kAlt, D::None},
    {"a letter on a button", C::Button, K::Other, kNone, D::None},
    // The font list opens by Alt+arrow or F4 and moves through its own keys.
    {"Alt+Down on the font list", C::FontList, K::Down, kAlt, D::OpensList},
    {"Alt+Up on the font list", C::FontList, K::Up, kAlt, D::OpensList},
    {"F4 on the font list", C::FontList, K::F4, kNone, D::OpensList},
    {"Shift+F4 on the font list", C::FontList, K::F4, kShift, D::None},
    {"Down on the font list", C::FontList, K::Down, kNone, D::KeepsFocus},
    {"Page Down on the font list", C::FontList, K::PageDown, kNone, D::KeepsFocus},
    {"Home on the font list", C::FontList, K::Home, kNone, D::KeepsFocus},
    {"Left on the font list", C::FontList, K::Left, kNone, D::None},
    {"Space on the font list", C::FontList, K::Space, kNone, D::None},
    {"a letter on the font list", C::FontList, K::Other, kNone, D::None},
    // A label that takes the focus has no keys of its own.
    {"Enter on a label", C::Other, K::Return, kNone, D::None},
    {"Down on a label", C::Other, K::Down, kNone, D::None},
};

TEST(DialogKeys, WhatTheWindowDoesWithAKeyOnAControl) {
    for (const Case& c : kCases) {
        EXPECT_EQ(dialogKeyOf(c.control, c.key, c.modifiers), c.expected) << c.what;
    }
}

TEST(DialogKeys, OnlyOrdinaryKeysTakeTheFocusToTheGrid) {
    EXPECT_TRUE(keyDownGoesToGrid(DialogKey::None));
    EXPECT_FALSE(keyDownGoesToGrid(DialogKey::KeepsFocus));
    EXPECT_FALSE(keyDownGoesToGrid(DialogKey::OpensMenu));
}

// One step: a key press (of the Menu key or another) or a menu request,
// and whether it raises the key-down.
struct Step {
    enum Kind { MenuPress, OtherPress, Request } kind;
    bool raises;
};

TEST(MenuKeyPresses, TheMenuKeyRaisesOneKeyDownWhicheverEventComesFirst) {
    const struct {
        const char* what;
        std::vector<Step> steps;
    } cases[] = {
        {"press, then its request",
         {{Step::MenuPress, true}, {Step::Request, false}, {Step::Request, true}}},
        {"request, then its press (X11)",
         {{Step::Request, true}, {Step::MenuPress, false}, {Step::MenuPress, true}}},
        {"a request without a Menu press (Shift+F10 elsewhere)",
         {{Step::OtherPress, true}, {Step::Request, true}}},
        {"another key between press and request",
         {{Step::MenuPress, true}, {Step::OtherPress, true}, {Step::Request, true}}},
        {"two presses held down",
         {{Step::MenuPress, true}, {Step::MenuPress, true}, {Step::Request, false}}},
    };
    for (const auto& c : cases) {
        MenuKeyPresses menu;
        int index = 0;
        for (const Step& step : c.steps) {
            const bool raised = step.kind == Step::Request
                                    ? menu.menuRequested()
                                    : menu.pressed(step.kind == Step::MenuPress);
            EXPECT_EQ(raised, step.raises) << c.what << ", step " << index;
            ++index;
        }
    }
}

}  // namespace
}  // namespace garbolin::ui
