// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <string_view>

namespace garbolin::cli {

// Readies standard output and error for whole lines (on Windows: binary
// mode, since the lines already end with CR LF and a text-mode stream would
// double the CR). Elsewhere, a closed standard stream is opened on a
// device, so that no other file takes its number, and a closed standard
// output refuses every write.
void prepareStandardOutput();

// Whether standard output is a terminal (on Windows: a console, or another
// character device).
bool outputIsTerminal();

// Writes UTF-8 text to standard output or standard error and flushes it.
// On a Windows console it goes as wide characters, so that every character
// shows whatever the console's code page, which stays as it is. To a file or
// pipe on Windows it goes in the console's output code page when that has a
// place for every character of the text (what `more` and `type` read), and
// otherwise in UTF-8, which loses none, a file then beginning with UTF-8's
// byte-order mark. Elsewhere the bytes go unchanged. False when not all
// could be written.
bool writeText(std::FILE* stream, std::string_view utf8);

// Writes a text of lines that each end with LF (help, messages) as
// writeText() does, on Windows with CR LF instead wherever it does not go to
// a console, as the table's lines end there.
bool writeLines(std::FILE* stream, std::string_view utf8);

// Whether an argument asks for the help in the system's own way besides
// --help and -h ("/?" on Windows).
bool isSystemHelpOption(std::string_view argument);

// What the help says about the output's encoding on this system and the
// system's own way of asking for the help, if any.
std::string_view systemHelpText();

}  // namespace garbolin::cli
