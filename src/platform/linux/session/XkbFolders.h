// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The folders of XKB data the keyboard library looks in, in its order:
// the user's ($XDG_CONFIG_HOME/xkb or ~/.config/xkb, ~/.xkb), the extra
// folder (XKB_CONFIG_EXTRA_PATH, else /etc/xkb) and the root
// (XKB_CONFIG_ROOT, else the system's). A FIFO or a device in a folder
// named from outside would block the library when it reads a rules or
// symbols file there, and a huge file would take it seconds: such a folder
// is left out, as though it were missing, and the system's root stands in
// for XKB_CONFIG_ROOT.

#include <cstddef>
#include <string>
#include <vector>

#include "base/Environment.h"

namespace garbolin::linux_backend {

struct XkbFolders {
    std::vector<std::string> included;    // in the library's order
    std::vector<std::string> passedOver;  // named, but not safe to read
};

XkbFolders xkbDataFolders(const Environment& environment);

// Whether everything below a folder is a folder or a regular file of at
// most `fileLimit` bytes (after symbolic links), `entryLimit` entries at
// most.
bool folderIsSafe(const std::string& path, std::size_t fileLimit, std::size_t entryLimit);

}  // namespace garbolin::linux_backend
