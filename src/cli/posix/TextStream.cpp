// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextStream.h"

#include <unistd.h>

namespace garbolin::cli {

// Writes UTF-8 bytes unconverted and flushes after each complete write.
void prepareStandardOutput() {}

bool outputIsTerminal() {
    return isatty(STDOUT_FILENO) != 0;
}

// A short write skips the flush; empty text still flushes.
bool writeText(std::FILE* stream, std::string_view utf8) {
    return std::fwrite(utf8.data(), 1, utf8.size(), stream) == utf8.size() &&
           std::fflush(stream) == 0;
}

}  // namespace garbolin::cli
