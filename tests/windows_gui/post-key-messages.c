/* SPDX-License-Identifier: GPL-3.0-or-later */
/* Posts to the window titled TITLE the key messages of a dead key as
 * Windows queues them: the key-down of virtual key VK (scan code SCAN, hex)
 * followed by its dead character CHAR (hex); what the keyboard driver would
 * queue for a dead key, which Wine's keyboard does not compose.
 * Usage: post-key-messages.exe TITLE VK SCAN CHAR */
#include <stdio.h>
#include <stdlib.h>
#include <windows.h>

int wmain(int argc, wchar_t** argv) {
    if (argc != 5) {
        fprintf(stderr, "usage: post-key-messages TITLE VK SCAN CHAR\n");
        return 2;
    }
    HWND window = FindWindowW(NULL, argv[1]);
    if (window == NULL) {
        fprintf(stderr, "post-key-messages: no window titled %ls\n", argv[1]);
        return 1;
    }
    const WPARAM vk = wcstoul(argv[2], NULL, 16);
    const LPARAM scan = (LPARAM)wcstoul(argv[3], NULL, 16);
    const WPARAM character = wcstoul(argv[4], NULL, 16);
    const LPARAM lParam = (scan << 16) | 1;
    if (!PostMessageW(window, WM_KEYDOWN, vk, lParam) ||
        !PostMessageW(window, WM_DEADCHAR, character, lParam)) {
        fprintf(stderr, "post-key-messages: the messages could not be posted\n");
        return 1;
    }
    return 0;
}
