#pragma once

#include <string_view>

namespace garbolin::core {

// "Garbolin": the application title and the main window's caption.
std::string_view applicationTitle();

}  // namespace garbolin::core
