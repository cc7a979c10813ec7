// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace garbolin::ui {

// Lets the desktop's input method compose for every control of the window
// that can take the focus, where the desktop composes only for controls
// that accept input methods.
void acceptInputMethods(QWidget& window);

}  // namespace garbolin::ui
