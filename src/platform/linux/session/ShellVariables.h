// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Files of shell variable assignments, as /etc/default/keyboard is: read
// as the shell reads them, without running anything.

#include <cstddef>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace garbolin::linux_backend {

// A line that could not be read, and why ("an unclosed quote", …).
struct SkippedLine {
    std::size_t number = 0;  // from 1
    std::string reason;
    friend bool operator==(const SkippedLine&, const SkippedLine&) = default;
};

struct ShellVariables {
    std::map<std::string, std::string, std::less<>> values;
    std::vector<SkippedLine> skipped;

    // A variable's value; empty when the file does not set it.
    std::string valueOf(std::string_view name) const;
};

// The variables that a shell sourcing the text would set, for the forms
// such files are written in: NAME=value and export NAME=value, several on
// a line or separated by ';', values in single or double quotes or with
// backslashes, comments, blank lines, backslash line continuations and
// CR LF line ends. A command, an expansion ($, `) or an unclosed quote
// cannot be read without running the shell: its line is skipped (the next
// line is read afresh) and listed. Unlike the shell, a quote left open at
// the end of its line is unclosed, so that one stray quote does not take
// the following lines into a value.
ShellVariables parseShellVariables(std::string_view text);

// The file's variables, each skipped line told in `messages` as
// "FILE:LINE: could not read this line (REASON); it is skipped"; nothing
// when the file cannot be read.
std::optional<ShellVariables> readShellVariableFile(const std::string& path,
                                                    std::vector<std::string>& messages);

}  // namespace garbolin::linux_backend
