// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAccessibleInterface;
class QComboBox;

namespace garbolin::ui {

// A drop-down list for screen readers: named by its label, its current
// entry as its name, value and text (screen readers read a closed list's
// entry from its text), its dropped list, once made, as its child.
QAccessibleInterface* newComboAccessible(QComboBox* combo);

}  // namespace garbolin::ui
