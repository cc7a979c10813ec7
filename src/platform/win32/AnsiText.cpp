// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnsiText.h"

#include <windows.h>

namespace garbolin::win32 {

namespace {

// Converts text with UTF-16 as the middle step, since the Windows calls only go between a code
// page and UTF-16. Both helpers call twice, first without a buffer to learn the length, then to
// fill a string of that size. Empty input and a failed first call give an empty string, which
// passes through a second conversion unchanged. The single-character conversion goes its own way,
// because it must tell an exact byte from a replacement.
std::wstring multiByteToWide(UINT codePage, std::string_view text) {
    if (text.empty()) {
        return {};
    }
    const int inLength = static_cast<int>(text.size());
    const int length = MultiByteToWideChar(codePage, 0, text.data(), inLength, nullptr, 0);
    if (length <= 0) {
        return {};
    }
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(codePage, 0, text.data(), inLength, wide.data(), length);
    return wide;
}

std::string wideToMultiByte(UINT codePage, std::wstring_view wide) {
    if (wide.empty()) {
        return {};
    }
    const int inLength = static_cast<int>(wide.size());
    const int length =
        WideCharToMultiByte(codePage, 0, wide.data(), inLength, nullptr, 0, nullptr, nullptr);
    if (length <= 0) {
        return {};
    }
    std::string text(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(codePage, 0, wide.data(), inLength, text.data(), length, nullptr, nullptr);
    return text;
}

}  // namespace

std::string ansiToUtf8(std::string_view ansi) {
    return wideToMultiByte(CP_UTF8, multiByteToWide(CP_ACP, ansi));
}

std::string wideToUtf8(std::wstring_view wide) {
    return wideToMultiByte(CP_UTF8, wide);
}

std::string utf8ToAnsi(std::string_view utf8) {
    return wideToMultiByte(CP_ACP, multiByteToWide(CP_UTF8, utf8));
}

std::optional<std::uint8_t> unicodeToAnsiByte(char32_t character) {
    if (character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF)) {
        return std::nullopt;
    }
    wchar_t units[2];
    int unitCount = 1;
    if (character >= 0x10000) {
        // U+1F600 leaves the offset 0xF600: its upper bits, 0x3D, give 0xD83D and its lower ten,
        // 0x200, give 0xDE00.
        const char32_t offset = character - 0x10000;
        units[0] = static_cast<wchar_t>(0xD800 + (offset >> 10));
        units[1] = static_cast<wchar_t>(0xDC00 + (offset & 0x3FF));
        unitCount = 2;
    } else {
        units[0] = static_cast<wchar_t>(character);
    }

    char bytes[8];
    const UINT codePage = GetACP();
    if (codePage == CP_UTF8) {
        // A UTF-8 system code page has single bytes for ASCII only, and the
        // conversion refuses the used-default flag there.
        if (character >= 0x80) {
            return std::nullopt;
        }
        return static_cast<std::uint8_t>(character);
    }
    BOOL usedDefault = FALSE;
    const int length = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, units, unitCount, bytes,
                                           static_cast<int>(sizeof bytes), nullptr, &usedDefault);
    // A length of 2 is a double-byte character. The flag tells a replacement from a real match, as
    // the default character is itself a single byte, often '?'.
    if (length != 1 || usedDefault) {
        return std::nullopt;
    }
    return static_cast<std::uint8_t>(bytes[0]);
}

}  // namespace garbolin::win32
