// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "keys/NativeKeyPresses.h"

class QWidget;

namespace garbolin::ui {

// Records in `pending` every key press the X server sends to `window`
// while it is the active window, before the toolkit (and its input
// method) handles the press; the keysyms come from the keymap the Linux
// services read from the server, until the server announces another.
// Gives nothing when the program does not run on X11 or was built without
// X support.
std::unique_ptr<KeyPressWatch> watchX11KeyPresses(const QWidget& window,
                                                  const SystemServices& services,
                                                  PendingKeyPresses& pending);

}  // namespace garbolin::ui
