// SPDX-License-Identifier: GPL-3.0-or-later
#include "ToolkitDisplay.h"

namespace garbolin::ui {

// Windows has one keyboard state for the whole desktop: the services ask
// the system directly.
ToolkitDisplay toolkitDisplay() {
    return {};
}

}  // namespace garbolin::ui
