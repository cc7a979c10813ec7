// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextStream.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <initializer_list>

namespace garbolin::cli {

void prepareStandardOutput() {
    // A stream the program was started without gets a file of its own, so
    // that the display's connection cannot take its number: input and
    // error on /dev/null, output on /dev/full, where the table cannot be
    // written and the program says so. In order: open() takes the lowest
    // free number, the one just found closed.
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(stream, F_GETFD) != -1 || errno != EBADF) {
            continue;
        }
        const int opened = stream == STDIN_FILENO    ? ::open("/dev/null", O_RDONLY)
                           : stream == STDOUT_FILENO ? ::open("/dev/full", O_WRONLY)
                                                     : ::open("/dev/null", O_WRONLY);
        if (opened >= 0 && opened != stream) {
            ::close(opened);
        }
    }
}

bool outputIsTerminal() {
    return isatty(STDOUT_FILENO) != 0;
}

// A short write skips the flush; empty text still flushes.
bool writeText(std::FILE* stream, std::string_view utf8) {
    return std::fwrite(utf8.data(), 1, utf8.size(), stream) == utf8.size() &&
           std::fflush(stream) == 0;
}

bool writeLines(std::FILE* stream, std::string_view utf8) {
    return writeText(stream, utf8);
}

bool isSystemHelpOption(std::string_view) {
    return false;
}

std::string_view systemHelpText() {
    return "The text is UTF-8.\n";
}

}  // namespace garbolin::cli
