// SPDX-License-Identifier: GPL-3.0-or-later
#include "DisplayFonts.h"

#include <windows.h>

#include <algorithm>
#include <cstring>

#include "AnsiText.h"

namespace garbolin::win32 {

namespace {

// Called for every family; only the face name and the type bits are read.
// Some systems report a family once per character set or style: the first
// report stands for the family. Vertical variants ("@" names) are left out,
// as the font lists of Windows leave them out. Always asks for more, so
// every family is seen.
int CALLBACK AddFontFamily(const LOGFONTA* logicalFont, const TEXTMETRICA* /*metrics*/,
                           DWORD fontType, LPARAM callerData) {
    auto& families = *reinterpret_cast<std::vector<FontFamily>*>(callerData);
    const std::size_t nameLength = strnlen(logicalFont->lfFaceName, LF_FACESIZE);
    std::string faceName = ansiToUtf8(std::string_view(logicalFont->lfFaceName, nameLength));
    const bool known = std::any_of(families.begin(), families.end(),
                                   [&](const FontFamily& f) { return f.faceName == faceName; });
    if (!known && isListedFontFamily(faceName)) {
        families.push_back({std::move(faceName), fontType});
    }
    return 1;
}

}  // namespace

bool isListedFontFamily(std::string_view faceName) {
    return !faceName.empty() && faceName.front() != '@';
}

std::vector<FontFamily> displayFontFamilies() {
    std::vector<FontFamily> families;
    HDC display = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
    if (display == nullptr) {
        return families;
    }
    EnumFontFamiliesA(display, nullptr, AddFontFamily, reinterpret_cast<LPARAM>(&families));
    DeleteDC(display);
    return families;
}

}  // namespace garbolin::win32
