// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace garbolin::app {

// Opens /dev/null on each of standard input, output and error that the
// program was started without: the next file opened would take the number
// (the display's connection), and the toolkit's messages would go into it.
// Does nothing on Windows.
void openClosedStandardStreams();

}  // namespace garbolin::app
