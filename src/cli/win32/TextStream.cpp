// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextStream.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <optional>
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

// The text in the console's output code page, or nothing when the process
// has no console, the code page is UTF-8 already, or a character of the
// text has no place in it (no best-fit stand-ins: they would change the
// text).
std::optional<std::string> inConsoleCodePage(const std::wstring& wide) {
    const UINT codePage = GetConsoleOutputCP();
    if (codePage == 0 || codePage == CP_UTF8 || wide.empty()) {
        return std::nullopt;
    }
    const int size = static_cast<int>(wide.size());
    BOOL lost = FALSE;
    const int length = WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, wide.data(), size,
                                           nullptr, 0, nullptr, &lost);
    if (length <= 0 || lost) {
        return std::nullopt;
    }
    std::string bytes(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, wide.data(), size, bytes.data(), length,
                        nullptr, &lost);
    return lost ? std::nullopt : std::optional<std::string>(std::move(bytes));
}

// Whether the stream writes at the start of a file on disk, where UTF-8
// text begins with its byte-order mark for Notepad, PowerShell and Excel to
// know it.
bool atStartOfFile(std::FILE* stream) {
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    LARGE_INTEGER position{};
    return handle != INVALID_HANDLE_VALUE && GetFileType(handle) == FILE_TYPE_DISK &&
           SetFilePointerEx(handle, LARGE_INTEGER{}, &position, FILE_CURRENT) != 0 &&
           position.QuadPart == 0;
}

bool writeBytes(std::FILE* stream, std::string_view bytes) {
    return std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size() &&
           std::fflush(stream) == 0;
}

}  // namespace

void prepareStandardOutput() {
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}

bool outputIsTerminal() {
    return consoleOf(stdout) != nullptr || _isatty(_fileno(stdout)) != 0;
}

bool writeText(std::FILE* stream, std::string_view utf8) {
    std::fflush(stream);
    if (HANDLE console = consoleOf(stream)) {
        return writeConsole(console, utf8);
    }
    if (const auto bytes = inConsoleCodePage(wideOf(utf8))) {
        return writeBytes(stream, *bytes);
    }
    if (!utf8.empty() && atStartOfFile(stream) && !writeBytes(stream, "\xEF\xBB\xBF")) {
        return false;
    }
    return writeBytes(stream, utf8);
}

bool writeLines(std::FILE* stream, std::string_view utf8) {
    if (consoleOf(stream) != nullptr) {
        return writeText(stream, utf8);
    }
    std::string lines;
    lines.reserve(utf8.size() + utf8.size() / 32);
    for (const char c : utf8) {
        if (c == '\n') {
            lines += '\r';
        }
        lines += c;
    }
    return writeText(stream, lines);
}

bool isSystemHelpOption(std::string_view argument) {
    return argument == "/?";
}

std::string_view systemHelpText() {
    return "In a console window every character shows, whatever its code page. To a\n"
           "pipe or a file the text goes in the console's code page (chcp) when that\n"
           "has a place for each of its characters, as \"more\" and \"type\" read it,\n"
           "and otherwise in UTF-8, a file then starting with a byte-order mark.\n"
           "\"garbolin-table /?\" also prints this help.\n";
}

}  // namespace garbolin::cli
