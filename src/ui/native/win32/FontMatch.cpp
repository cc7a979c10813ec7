// SPDX-License-Identifier: GPL-3.0-or-later
#include "native/FontMatch.h"

namespace garbolin::ui {

// Windows maps a family name itself, and the toolkit asks it directly.
QString systemFontMatch(const QString& /*family*/) {
    return {};
}

}  // namespace garbolin::ui
