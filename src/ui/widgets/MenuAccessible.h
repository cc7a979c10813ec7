// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAccessibleInterface;
class QMenu;

namespace garbolin::ui {

// A popup menu or a submenu for screen readers: its items in the menu's order (the
// separators included, as the toolkit counts them when it tells which item
// is active), a check item read as a check box with its state, checked or
// not; a submenu's item holds the submenu.
QAccessibleInterface* newMenuAccessible(QMenu* menu);

}  // namespace garbolin::ui
