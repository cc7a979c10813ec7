// SPDX-License-Identifier: GPL-3.0-or-later
#include "CharacterNames.h"

#include <windows.h>

#include <array>
#include <cstdint>

namespace garbolin::win32 {

namespace {

// ICU's C interface, looked up when first needed: icu.dll is absent before
// Windows 10 version 1903.
using CharNameFunction = std::int32_t(__cdecl*)(std::int32_t, int, char*, std::int32_t, int*);
constexpr int kUnicodeCharName = 0;   // U_UNICODE_CHAR_NAME
constexpr int kExtendedCharName = 2;  // U_EXTENDED_CHAR_NAME

// Looks the function up once, on the first call; C++ makes other threads wait for that. The
// library is never freed, so the pointer stays good until the program ends. A failed lookup is
// kept as null and not tried again.
CharNameFunction charNameFunction() {
    static const CharNameFunction function = [] {
        // Only the system directory is searched, so an icu.dll beside the program or on the path
        // is not picked up.
        HMODULE icu = LoadLibraryExW(L"icu.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
        return icu == nullptr ? CharNameFunction{}
                              : reinterpret_cast<CharNameFunction>(
                                    reinterpret_cast<void*>(GetProcAddress(icu, "u_charName")));
    }();
    return function;
}

std::string charName(char32_t character, int choice) {
    const CharNameFunction function = charNameFunction();
    if (function == nullptr) {
        return std::string();
    }
    std::array<char, 128> buffer{};
    int status = 0;  // ICU's U_ZERO_ERROR; above zero is a failure
    const std::int32_t length =
        function(static_cast<std::int32_t>(character), choice, buffer.data(),
                 static_cast<std::int32_t>(buffer.size()), &status);
    // Negative statuses are ICU's warnings and pass. A length equal to the buffer's size has no
    // room for the ending zero, and a greater one is the size needed, so both give an empty name.
    if (status > 0 || length <= 0 || length >= static_cast<std::int32_t>(buffer.size())) {
        return std::string();
    }
    return std::string(buffer.data(), static_cast<std::size_t>(length));
}

}  // namespace

std::string characterNameOf(char32_t character) {
    std::string name = charName(character, kUnicodeCharName);
    return name.empty() ? charName(character, kExtendedCharName) : name;
}

}  // namespace garbolin::win32
