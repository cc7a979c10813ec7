/* SPDX-License-Identifier: GPL-3.0-or-later */
/* Prints where the visible top-level window titled TITLE is, in the
 * screen's pixels, as a per-monitor DPI-aware program sees it: its window
 * rectangle, the frame that shows (DWM's extended frame bounds; the window
 * rectangle where DWM gives none), the rectangle of its monitor, and the
 * window's DPI, one "name left top right bottom" line each.
 * Usage: window-frame.exe TITLE */
#include <dwmapi.h>
#include <stdio.h>
#include <wchar.h>
#include <windows.h>

struct search {
    const wchar_t* title;
    HWND found;
};

static BOOL CALLBACK visit(HWND window, LPARAM data) {
    struct search* search = (struct search*)data;
    wchar_t title[256];
    if (IsWindowVisible(window) && GetWindowTextW(window, title, 256) >= 0 &&
        wcscmp(title, search->title) == 0) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

static void print(const char* name, RECT r) {
    printf("%s %ld %ld %ld %ld\n", name, r.left, r.top, r.right, r.bottom);
}

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        return 2;
    }
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    struct search search = {argv[1], NULL};
    EnumWindows(visit, (LPARAM)&search);
    if (search.found == NULL) {
        return 1;
    }
    RECT window, shown;
    GetWindowRect(search.found, &window);
    if (DwmGetWindowAttribute(search.found, DWMWA_EXTENDED_FRAME_BOUNDS, &shown, sizeof shown) != S_OK) {
        shown = window;
    }
    MONITORINFO monitor = {sizeof monitor};
    GetMonitorInfoW(MonitorFromWindow(search.found, MONITOR_DEFAULTTONEAREST), &monitor);
    print("window", window);
    print("visible", shown);
    print("monitor", monitor.rcMonitor);
    printf("dpi %u\n", GetDpiForWindow(search.found));
    return 0;
}
