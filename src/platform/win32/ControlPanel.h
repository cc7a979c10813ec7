// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the keyboard settings live on Windows: control.exe in the Windows
// directory or, on systems that keep it only there, the system directory.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace garbolin::win32 {

// Room for the Windows directory and the program's path, terminating zero
// included.
inline constexpr std::size_t kWindowsPathCapacity = 144;

// The path of control.exe in `windowsDirectory`; nothing when the directory
// is empty or the path with its terminating zero does not fit the capacity.
std::optional<std::string> controlPanelPathIn(std::string_view windowsDirectory);

// The path of control.exe in this system's Windows directory when a file is
// there, else in its system directory; nothing when neither has it.
std::optional<std::string> existingControlPanelPath();

}  // namespace garbolin::win32
