// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/SystemServices.h"
#include "keys/PendingKeyPresses.h"

class QWidget;

namespace garbolin::ui {

// Stops watching when destroyed.
class KeyPressWatch {
  public:
    virtual ~KeyPressWatch() = default;
    // Makes ready, while the program is idle, what the first press would
    // otherwise wait for.
    virtual void prepare() {}
};

// Called with presses whose key-downs are due now, though no key event of
// them will come.
using DueKeyDowns = std::function<void(const std::vector<NativeKeyPress>&)>;

// Watches the key presses the window system sends to `window` while it is
// the active window, before the toolkit handles them: records them in
// `pending`, or has the services' key input (NativeKeyInput.h) record
// them, and hands those whose key events the toolkit drops to `due`.
// Gives nothing where the system offers no such watch.
std::unique_ptr<KeyPressWatch> watchNativeKeyPresses(const QWidget& window,
                                                     SystemServices& services,
                                                     PendingKeyPresses& pending, DueKeyDowns due);

}  // namespace garbolin::ui
