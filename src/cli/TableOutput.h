// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "base/SystemServices.h"

namespace garbolin::cli {

// Where the table goes: to a pipe or a file exactly as Copy gives it, or to
// a terminal, which must not take the control characters for commands.
enum class Destination { Copy, Terminal };

// What the key column holds: the keys only, or also the dead-key sequences
// in the cells no key fills.
enum class KeyCells { Keys, WithDeadKeys };

// The whole table as Copy gives it for Select All: the null-character line
// and the lines of codes 1 to 255, CR LF after each. For a terminal, every
// cell is shown with terminalVisible() and the lines end with LF alone.
std::string tableText(const SystemServices& services, bool spanishUi,
                      Destination destination = Destination::Copy,
                      KeyCells keyCells = KeyCells::Keys);

// A cell as a terminal can show it: C0 controls as their symbols U+2400 to
// U+241F, DEL as U+2421, C1 controls (U+0080 to U+009F) as their code in
// hexadecimal between angle brackets ("<81>"), and bytes that are no UTF-8
// as U+FFFD.
std::string terminalVisible(std::string_view cell);

// The panel's three values and the interface language, one per line, each
// value shown with terminalVisible().
std::string infoText(const SystemServices& services, bool spanishUi);

}  // namespace garbolin::cli
