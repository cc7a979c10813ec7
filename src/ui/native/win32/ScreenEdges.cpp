// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/ScreenEdges.h"

#include <windows.h>
// After the types it uses.
#include <dwmapi.h>

#include <QWidget>

namespace garbolin::ui {

void meetScreenEdges(QWidget& window, bool rightEdge, bool bottomEdge) {
    if (!rightEdge && !bottomEdge) {
        return;
    }
    // In the screen's pixels: the program is aware of each monitor's DPI.
    const auto handle = reinterpret_cast<HWND>(window.winId());
    RECT outer{};
    if (GetWindowRect(handle, &outer) == 0) {
        return;
    }
    // GetWindowRect counts the invisible resize borders, so the edge the user sees comes from DWM,
    // with the outer rectangle as fallback.
    RECT shown = outer;
    if (DwmGetWindowAttribute(handle, DWMWA_EXTENDED_FRAME_BOUNDS, &shown, sizeof shown) != S_OK) {
        shown = outer;
    }
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (GetMonitorInfoW(MonitorFromWindow(handle, MONITOR_DEFAULTTONEAREST), &monitor) == 0) {
        return;
    }
    // The gap is measured from the visible edge but added to the outer position: with a monitor
    // ending at 1920 and a visible edge at 1900, the window moves 20 pixels right. `rcMonitor`
    // includes the taskbar's area.
    const LONG dx = rightEdge ? monitor.rcMonitor.right - shown.right : 0;
    const LONG dy = bottomEdge ? monitor.rcMonitor.bottom - shown.bottom : 0;
    if (dx != 0 || dy != 0) {
        SetWindowPos(handle, nullptr, outer.left + dx, outer.top + dy, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

}  // namespace garbolin::ui
