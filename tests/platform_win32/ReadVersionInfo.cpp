// SPDX-License-Identifier: GPL-3.0-or-later
// Prints a program's version information as Windows reads it (what
// Explorer's properties and the task manager show), one "Name=value" line
// each, and the sizes of the images of its icon, as "IconSizes=16 32 ...".
// Usage: read_version_info PROGRAM.exe
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

void printUtf8(const wchar_t* name, const wchar_t* value) {
    const std::wstring line = std::wstring(name) + L"=" + value + L"\n";
    const int size = static_cast<int>(line.size());
    const int length =
        WideCharToMultiByte(CP_UTF8, 0, line.data(), size, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(length > 0 ? length : 0), '\0');
    WideCharToMultiByte(CP_UTF8, 0, line.data(), size, bytes.data(), length, nullptr, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
}

bool printStrings(const wchar_t* program) {
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(program, &ignored);
    if (size == 0) {
        return false;
    }
    std::vector<std::uint8_t> info(size);
    if (GetFileVersionInfoW(program, 0, size, info.data()) == 0) {
        return false;
    }
    for (const wchar_t* name :
         {L"FileDescription", L"ProductName", L"CompanyName", L"LegalCopyright", L"Comments",
          L"FileVersion", L"ProductVersion", L"OriginalFilename"}) {
        void* value = nullptr;
        UINT length = 0;
        const std::wstring path = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
        if (VerQueryValueW(info.data(), path.c_str(), &value, &length) != 0 && length > 0) {
            printUtf8(name, static_cast<const wchar_t*>(value));
        }
    }
    return true;
}

// The icon's group resource: a 6-byte header, then 14 bytes an image, the
// first byte of each its width (0 for 256).
bool printIconSizes(const wchar_t* program) {
    HMODULE module = LoadLibraryExW(program, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (module == nullptr) {
        return false;
    }
    std::wstring sizes;
    HRSRC group = FindResourceW(module, L"IDI_ICON1", MAKEINTRESOURCEW(14));
    HGLOBAL loaded = group != nullptr ? LoadResource(module, group) : nullptr;
    const auto* bytes = static_cast<const std::uint8_t*>(loaded ? LockResource(loaded) : nullptr);
    if (bytes != nullptr && SizeofResource(module, group) >= 6) {
        const unsigned count = bytes[4] | (bytes[5] << 8);
        for (unsigned i = 0; i < count && 6 + 14 * (i + 1) <= SizeofResource(module, group); ++i) {
            const unsigned width = bytes[6 + 14 * i];
            sizes += (sizes.empty() ? L"" : L" ") + std::to_wstring(width == 0 ? 256 : width);
        }
    }
    FreeLibrary(module);
    printUtf8(L"IconSizes", sizes.c_str());
    return true;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        std::fputs("usage: read_version_info PROGRAM.exe\n", stderr);
        return 2;
    }
    if (!printStrings(argv[1]) || !printIconSizes(argv[1])) {
        std::fputs("read_version_info: no version information or icon read\n", stderr);
        return 1;
    }
    return 0;
}
