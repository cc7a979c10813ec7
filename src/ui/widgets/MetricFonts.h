// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <vector>

#include "core/FontRules.h"

namespace garbolin::ui {

// The family the system draws for "Arial" when it is one made to Arial's
// widths (Liberation Sans, Arimo); empty otherwise.
QString arialCompatibleFamily();

// Where the layout names "MS Sans Serif" or "Arial" and the system lacks
// them, draws them with Arial or the family that has its widths, so that
// captions keep the widths the windows were laid out for. Does nothing
// where substitutes are already set.
void useMetricCompatibleFonts();

// The entry the font list starts with: "Arial", else the family made to
// Arial's widths (which counts as Arial), else the first entry; -1 for an
// empty list.
struct StartupFont {
    int index = -1;
    bool arial = false;
};
StartupFont startupFont(const std::vector<core::FontEntry>& fonts);

}  // namespace garbolin::ui
