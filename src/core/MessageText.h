// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "base/Bilingual.h"

namespace garbolin::core {

// The text and caption of a message box.
struct MessageText {
    std::string_view text;
    std::string_view caption;
};

// A message box in both interface languages.
struct BilingualMessage {
    Bilingual text;
    Bilingual caption;
    constexpr MessageText pick(bool spanishUi) const {
        return {text.pick(spanishUi), caption.pick(spanishUi)};
    }
};

}  // namespace garbolin::core
