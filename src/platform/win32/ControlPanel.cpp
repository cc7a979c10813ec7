// SPDX-License-Identifier: GPL-3.0-or-later
#include "ControlPanel.h"

#include <windows.h>

namespace garbolin::win32 {

std::optional<std::string> controlPanelPathIn(std::string_view windowsDirectory) {
    if (windowsDirectory.empty()) {
        return std::nullopt;
    }
    std::string path(windowsDirectory);
    // The directory ends with a backslash only when it is a drive's root.
    if (path.back() != '\\') {
        path += '\\';
    }
    path += "control.exe";
    if (path.size() + 1 > kWindowsPathCapacity) {
        return std::nullopt;
    }
    return path;
}

namespace {

using DirectoryQuery = UINT(WINAPI*)(LPSTR, UINT);

std::optional<std::string> controlPanelPathFrom(DirectoryQuery query) {
    char directory[kWindowsPathCapacity] = {};
    const UINT length = query(directory, static_cast<UINT>(sizeof directory));
    // 0 is a failure; a length beyond the buffer is the size it would need.
    if (length == 0 || length >= sizeof directory) {
        return std::nullopt;
    }
    auto path = controlPanelPathIn(std::string_view(directory, length));
    if (!path) {
        return std::nullopt;
    }
    const DWORD attributes = GetFileAttributesA(path->c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return std::nullopt;
    }
    return path;
}

}  // namespace

std::optional<std::string> existingControlPanelPath() {
    // Current Windows versions keep control.exe only in the system
    // directory; looking in the Windows directory alone would hide the
    // keyboard-settings button on every one of them.
    if (auto path = controlPanelPathFrom(GetWindowsDirectoryA)) {
        return path;
    }
    return controlPanelPathFrom(GetSystemDirectoryA);
}

}  // namespace garbolin::win32
