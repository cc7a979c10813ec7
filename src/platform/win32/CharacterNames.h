// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace garbolin::win32 {

// The name of a character from the system's ICU (icu.dll, Windows 10
// version 1903 and later): its Unicode name, or for one without a name its
// code ("<control-0081>"); empty on older systems.
std::string characterNameOf(char32_t character);

}  // namespace garbolin::win32
