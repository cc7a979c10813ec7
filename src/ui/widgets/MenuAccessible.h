// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAccessibleInterface;

namespace garbolin::ui {

class TPopupMenu;

// A popup menu for screen readers: its items in the menu's order (the
// separators included, as the toolkit counts them when it tells which item
// is active), a check item read as a check box with its state, checked or
// not; a submenu's item holds the submenu.
QAccessibleInterface* newMenuAccessible(TPopupMenu* menu);

}  // namespace garbolin::ui
