// SPDX-License-Identifier: GPL-3.0-or-later
#include "keys/NativeKeyPresses.h"

#include "native/linux/X11KeyPresses.h"

namespace garbolin::ui {

// On X11 the input method keeps presses to itself; the key events that
// follow tell which (see PendingKeyPresses), so nothing is due at once.
std::unique_ptr<KeyPressWatch> watchNativeKeyPresses(const QWidget& window,
                                                     const SystemServices& services,
                                                     PendingKeyPresses& pending,
                                                     DueKeyDowns /*due*/) {
    return watchX11KeyPresses(window, services, pending);
}

}  // namespace garbolin::ui
