// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>

#include "widgets/AboveTopMost.h"

namespace garbolin::ui {

// Moves an existing native window into or out of the topmost band; without one, nothing happens.
void keepOnTop(QWidget& window, bool onTop) {
    const auto handle = reinterpret_cast<HWND>(window.internalWinId());
    if (handle != nullptr && IsWindow(handle) != 0) {
        // The flags make the four zeros ignored and leave activation alone.
        SetWindowPos(handle, onTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
}

}  // namespace garbolin::ui
