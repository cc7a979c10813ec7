#pragma once

#include <string>

#include "platform/SystemServices.h"

namespace garbolin::cli {

// The whole table as Copy gives it for Select All: the null-character line
// and the lines of codes 1 to 255, CR LF after each.
std::string tableText(const SystemServices& services, bool spanishUi);

// The panel's three values and the interface language, one per line.
std::string infoText(const SystemServices& services, bool spanishUi);

}  // namespace garbolin::cli
