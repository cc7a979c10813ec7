// SPDX-License-Identifier: GPL-3.0-or-later
#include "native/InputMethods.h"

namespace garbolin::ui {

// Windows keeps a pending dead key in the thread's keyboard state, whatever
// control has the focus: nothing to do.
void acceptInputMethods(QWidget& /*window*/) {}

}  // namespace garbolin::ui
