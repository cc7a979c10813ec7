/* SPDX-License-Identifier: GPL-3.0-or-later */
/* Prints the Unicode text on the Windows clipboard, as Windows programs
 * read it when they paste, in UTF-8 and as it is: no line end changed, the
 * terminating null left out. Exits with 1 when there is no such text.
 * Usage: read-clipboard.exe */
#include <fcntl.h>
#include <io.h>
#include <stdio.h>
#include <stdlib.h>
#include <windows.h>

int wmain(void) {
    _setmode(_fileno(stdout), _O_BINARY);
    if (!OpenClipboard(NULL)) {
        return 1;
    }
    int status = 1;
    HANDLE data = GetClipboardData(CF_UNICODETEXT);
    const wchar_t* text = data != NULL ? GlobalLock(data) : NULL;
    if (text != NULL) {
        const int length = WideCharToMultiByte(CP_UTF8, 0, text, -1, NULL, 0, NULL, NULL);
        char* bytes = length > 0 ? malloc((size_t)length) : NULL;
        if (bytes != NULL) {
            WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes, length, NULL, NULL);
            fwrite(bytes, 1, (size_t)length - 1, stdout);
            free(bytes);
            status = 0;
        }
        GlobalUnlock(data);
    }
    CloseClipboard();
    return status;
}
