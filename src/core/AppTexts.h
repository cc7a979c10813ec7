#pragma once

#include <string_view>

namespace garbolin::core {

// "Garbolin": the application title and the main window's caption.
std::string_view applicationTitle();

// "Presione una tecla" / "Press any key": the grid's hint and the status
// message that asks for a key once.
std::string_view pressAnyKeyText(bool spanishUi);

}  // namespace garbolin::core
