// SPDX-License-Identifier: GPL-3.0-or-later
#include "keys/DialogKeys.h"

namespace garbolin::ui {

namespace {

bool isArrow(DialogKeyName key) {
    return key == DialogKeyName::Left || key == DialogKeyName::Right || key == DialogKeyName::Up ||
           key == DialogKeyName::Down;
}

bool noModifier(DialogKeyModifiers m) {
    return !m.shift && !m.control && !m.alt;
}

bool onlyShift(DialogKeyModifiers m) {
    return m.shift && !m.control && !m.alt;
}

bool onlyAlt(DialogKeyModifiers m) {
    return m.alt && !m.shift && !m.control;
}

bool onlyControl(DialogKeyModifiers m) {
    return m.control && !m.shift && !m.alt && !m.meta;
}

// The keys a drop-down list moves through its entries with.
bool isListKey(DialogKeyName key) {
    return key == DialogKeyName::Up || key == DialogKeyName::Down || key == DialogKeyName::PageUp ||
           key == DialogKeyName::PageDown || key == DialogKeyName::Home ||
           key == DialogKeyName::End;
}

}  // namespace

DialogKey dialogKeyOf(ControlKind control, DialogKeyName key, DialogKeyModifiers modifiers) {
    const bool tab = key == DialogKeyName::Tab || key == DialogKeyName::Backtab;
    // Ctrl+Tab and Ctrl+Shift+Tab move the focus on every control, the grid
    // included (which keeps Tab for itself), as the toolkit's controls that
    // keep Tab do.
    if (tab && modifiers.control && !modifiers.alt) {
        const bool backwards = key == DialogKeyName::Backtab || modifiers.shift;
        return backwards ? DialogKey::FocusPrevious : DialogKey::FocusNext;
    }
    if (control == ControlKind::Grid) {
        if ((key == DialogKeyName::Insert || key == DialogKeyName::F12) && onlyControl(modifiers)) {
            return DialogKey::CopiesCharacters;
        }
        return DialogKey::None;  // the grid's keys, as a key preview sees them
    }
    // A modifier comes on its own before the key it modifies: it leaves the
    // focus where it is, so that Shift+Tab, Alt+Down or Shift+F10 reach the
    // control.
    if (key == DialogKeyName::Modifier) {
        return DialogKey::KeepsFocus;
    }
    if (tab) {
        return DialogKey::MovesFocus;
    }
    const bool menuRequest = key == DialogKeyName::Menu ||
                             (key == DialogKeyName::F10 && onlyShift(modifiers)) ||
                             (key == DialogKeyName::F1 && noModifier(modifiers));
    if (menuRequest) {
        return DialogKey::OpensMenu;
    }
    switch (control) {
        case ControlKind::FontList:
            if (((key == DialogKeyName::Down || key == DialogKeyName::Up) && onlyAlt(modifiers)) ||
                (key == DialogKeyName::F4 && noModifier(modifiers))) {
                return DialogKey::OpensList;
            }
            return isListKey(key) && noModifier(modifiers) ? DialogKey::KeepsFocus
                                                           : DialogKey::None;
        case ControlKind::Button:
            if (isArrow(key)) {
                return modifiers.alt ? DialogKey::None : DialogKey::MovesFocus;
            }
            if (key == DialogKeyName::Return || key == DialogKeyName::Enter ||
                key == DialogKeyName::Space) {
                return noModifier(modifiers) ? DialogKey::PressesButton : DialogKey::None;
            }
            return DialogKey::None;
        case ControlKind::Grid:
        case ControlKind::Other:
            return DialogKey::None;
    }
    return DialogKey::None;
}

}  // namespace garbolin::ui
