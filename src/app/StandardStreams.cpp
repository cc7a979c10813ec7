// SPDX-License-Identifier: GPL-3.0-or-later
#include "StandardStreams.h"

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <initializer_list>
#endif

namespace garbolin::app {

void openClosedStandardStreams() {
#ifndef _WIN32
    // In order: open() takes the lowest free number, the one just found closed.
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(stream, F_GETFD) != -1 || errno != EBADF) {
            continue;
        }
        const int opened = ::open("/dev/null", stream == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        if (opened >= 0 && opened != stream) {
            ::close(opened);
        }
    }
#endif
}

}  // namespace garbolin::app
