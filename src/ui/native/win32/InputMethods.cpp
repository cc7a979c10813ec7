// SPDX-License-Identifier: GPL-3.0-or-later
#include "keys/InputMethods.h"

namespace garbolin::ui {

// Windows keeps a pending dead key in the thread's keyboard state, whatever
// control has the focus: nothing to do.
void acceptInputMethods(QWidget& /*window*/) {}

// Windows reads its keyboard tables with the layout: nothing to prepare.
void prepareInputMethod(const SystemServices& /*services*/) {}

}  // namespace garbolin::ui
