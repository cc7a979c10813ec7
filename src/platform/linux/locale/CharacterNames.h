// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace garbolin::linux_backend {

// ICU's name of a character: its Unicode name, or for one without a name
// its code ("<control-0081>"); empty when ICU has neither.
std::string characterNameOf(char32_t character);

}  // namespace garbolin::linux_backend
