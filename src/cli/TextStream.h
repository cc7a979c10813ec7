// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <string_view>

namespace garbolin::cli {

// Readies standard output for whole UTF-8 lines (on Windows: binary mode,
// since the lines already end with CR LF and a text-mode stream would
// double the CR). Elsewhere, a closed standard stream is opened on a
// device, so that no other file takes its number, and a closed standard
// output refuses every write.
void prepareStandardOutput();

// Whether standard output is a terminal (on Windows: a console, or another
// character device).
bool outputIsTerminal();

// Writes UTF-8 text to standard output or standard error and flushes it.
// On a Windows console it goes as wide characters, so that every character
// shows whatever the console's code page, which stays as it is; to a file or
// pipe the bytes go unchanged. False when not all could be written.
bool writeText(std::FILE* stream, std::string_view utf8);

}  // namespace garbolin::cli
