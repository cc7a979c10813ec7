// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextStream.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <string>

namespace garbolin::cli {

namespace {

// The console's handle behind a stream, or nothing when the stream goes to
// a file, a pipe or a device that is not a console.
HANDLE consoleOf(std::FILE* stream) {
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    DWORD mode = 0;
    return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) != 0 ? handle : nullptr;
}

std::wstring wideOf(std::string_view utf8) {
    if (utf8.empty()) {
        return std::wstring();
    }
    const int size = static_cast<int>(utf8.size());
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(std::max(length, 0)), L'\0');
    if (length > 0) {
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), length);
    }
    return wide;
}

bool writeConsole(HANDLE console, std::string_view utf8) {
    const std::wstring wide = wideOf(utf8);
    // Older consoles refuse very large writes: a few kilobytes at a time,
    // never splitting a surrogate pair.
    constexpr std::size_t kChunk = 4096;
    std::size_t done = 0;
    while (done < wide.size()) {
        std::size_t count = std::min(kChunk, wide.size() - done);
        if (done + count < wide.size() && IS_HIGH_SURROGATE(wide[done + count - 1])) {
            --count;
        }
        DWORD written = 0;
        if (WriteConsoleW(console, wide.data() + done, static_cast<DWORD>(count), &written,
                          nullptr) == 0 ||
            written == 0) {
            return false;
        }
        done += written;
    }
    return true;
}

}  // namespace

void prepareStandardOutput() {
    _setmode(_fileno(stdout), _O_BINARY);
}

bool outputIsTerminal() {
    return consoleOf(stdout) != nullptr || _isatty(_fileno(stdout)) != 0;
}

bool writeText(std::FILE* stream, std::string_view utf8) {
    std::fflush(stream);
    if (HANDLE console = consoleOf(stream)) {
        return writeConsole(console, utf8);
    }
    return std::fwrite(utf8.data(), 1, utf8.size(), stream) == utf8.size() &&
           std::fflush(stream) == 0;
}

}  // namespace garbolin::cli
