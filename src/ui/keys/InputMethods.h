// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace garbolin {
class SystemServices;
}

namespace garbolin::ui {

// Lets the desktop's input method compose for every control of the window
// that can take the focus, where the desktop composes only for controls
// that accept input methods.
void acceptInputMethods(QWidget& window);

// Makes the input method ready for the first key of the active window
// while the program is idle, where it would otherwise read its tables when
// that key reaches it. Changes no composing state; does nothing where the
// input method needs no such preparation, or while `services` say that the
// compose data cannot be read without blocking.
void prepareInputMethod(const SystemServices& services);

}  // namespace garbolin::ui
