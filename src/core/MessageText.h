#pragma once

#include <string_view>

namespace garbolin::core {

// The text and caption of a message box.
struct MessageText {
    std::string_view text;
    std::string_view caption;
};

}  // namespace garbolin::core
