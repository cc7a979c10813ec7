// SPDX-License-Identifier: GPL-3.0-or-later
#include "SafeEnvironment.h"

#ifndef _WIN32
#include <sys/stat.h>

#include <cstdlib>
#endif

namespace garbolin::app {

std::string absolutePathEntries(std::string_view path) {
    std::string kept;
    while (true) {
        const std::size_t end = path.find(':');
        const std::string_view entry = path.substr(0, end);
        if (!entry.empty() && entry.front() == '/') {
            if (!kept.empty()) {
                kept += ':';
            }
            kept += entry;
        }
        if (end == std::string_view::npos) {
            return kept;
        }
        path.remove_prefix(end + 1);
    }
}

void secureProcessEnvironment() {
#ifndef _WIN32
    if (const char* path = std::getenv("PATH")) {
        const std::string kept = absolutePathEntries(path);
        if (kept != path) {
            ::setenv("PATH", kept.c_str(), 1);
        }
    }
    // The input method reads the compose file named there at the first key,
    // and a FIFO or a device would block it for ever: the name counts as
    // missing, as it would if no file were there.
    if (const char* compose = std::getenv("XCOMPOSEFILE"); compose != nullptr) {
        struct stat info {};
        if (::stat(compose, &info) != 0 || !S_ISREG(info.st_mode)) {
            ::unsetenv("XCOMPOSEFILE");
        }
    }
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address != nullptr && *address != '\0') {
        return;
    }
    // The bus library looks for the user's bus there before it would start
    // one; an address of an unknown kind makes it give up quietly instead.
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        runtime != nullptr && *runtime == '/') {
        const std::string socket = std::string(runtime) + "/bus";
        struct stat info {};
        if (::stat(socket.c_str(), &info) == 0 && S_ISSOCK(info.st_mode)) {
            return;
        }
    }
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
#endif
}

}  // namespace garbolin::app
