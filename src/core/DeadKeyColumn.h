// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "TableRows.h"
#include "base/SystemServices.h"

namespace garbolin::core {

// The text of the dead-key sequence that types a code: the dead key's key
// text, ", ", the second key's key text ("´, Mayús+ A"); empty when no
// sequence types it.
std::string deadKeySequenceText(std::uint8_t code, const SystemServices& services, bool spanishUi);

// The text of the Compose key sequence that types a code: the Compose
// key's name, then each further key's key text, ", " between them
// ("Right Alt, ', E"); empty when none types it.
std::string composeSequenceText(std::uint8_t code, const SystemServices& services, bool spanishUi);

// The rows with the dead-key sequence written into every key cell that is
// empty and whose character a sequence types, else the Compose key
// sequence; every other cell as given.
std::vector<TableRow> withDeadKeySequences(std::vector<TableRow> rows,
                                           const SystemServices& services, bool spanishUi);

}  // namespace garbolin::core
