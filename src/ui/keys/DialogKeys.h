// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace garbolin::ui {

// The kinds of control a key can arrive at, as far as the window's own
// handling of keys tells them apart.
enum class ControlKind {
    Grid,      // keeps Tab and the arrow keys for itself
    Button,    // push buttons and tool buttons
    FontList,  // the drop-down list
    Other,     // labels that take the focus, and the window itself
};

// The keys that mean something to a control before the window's key
// preview sees them; every other key is `Other`.
enum class DialogKeyName {
    Tab,
    Backtab,
    Left,
    Right,
    Up,
    Down,
    PageUp,
    PageDown,
    Home,
    End,
    Return,
    Enter,  // on the numeric keypad
    Space,
    F1,
    F4,
    F10,
    F12,
    Insert,
    Menu,
    Modifier,  // Shift, Ctrl, Alt, AltGr, the logo keys, the lock keys
    Other,
};

struct DialogKeyModifiers {
    bool shift = false;
    bool control = false;
    bool alt = false;
    bool meta = false;  // the logo key
};

// What the window does with a key on a control.
enum class DialogKey {
    // The key-down is raised and takes the focus to the grid.
    None,
    // The key-down is raised, and the focus stays where it is: modifiers
    // pressed before the key they modify, and the font list's own keys.
    KeepsFocus,
    // No key-down: the control moves the focus (Tab, and the arrows
    // between buttons).
    MovesFocus,
    // No key-down: the button is pressed.
    PressesButton,
    // No key-down: the font list opens.
    OpensList,
    // No key-down: the focus goes to the next (previous) control, round to
    // the first, from whichever control has it.
    FocusNext,
    FocusPrevious,
    // The key-down is raised, the focus stays, and the control's own popup
    // menu (its help bubble, on controls without a menu) opens.
    OpensMenu,
    // The key-down is raised, then the window copies the characters of the
    // selected rows alone, as its Copy character command does: Ctrl+Insert
    // on the grid, the second copy key, or Ctrl+F12, its stand-in under a
    // screen reader that takes Insert for itself.
    CopiesCharacters,
};

DialogKey dialogKeyOf(ControlKind control, DialogKeyName key, DialogKeyModifiers modifiers);

// Whether the key-down of a dialog key moves the focus to the grid.
constexpr bool keyDownGoesToGrid(DialogKey key) {
    return key == DialogKey::None;
}

}  // namespace garbolin::ui
