// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The layout and variant behind a group name of a keymap. A keymap that a
// compositor hands over carries only its groups' descriptions ("Spanish",
// "Catalan (Spain, with middle-dot L)"), the ones xkb-data's rules give to
// each layout and variant.

#include <optional>
#include <string>
#include <string_view>

#include "KeyboardSource.h"

namespace garbolin::linux_backend {

// xkb-data's rule files that describe the layouts, most used first.
inline constexpr std::string_view kRulesDescriptions[] = {
    "/usr/share/X11/xkb/rules/evdev.xml",
    "/usr/share/X11/xkb/rules/evdev.extras.xml",
};

// The layout and variant described by `description` in the rules' XML
// text; nothing when no description matches it exactly.
std::optional<LayoutNames> layoutOfDescriptionIn(std::string_view rulesXml,
                                                 std::string_view description);

// The same, through the rule files of kRulesDescriptions in their order.
std::optional<LayoutNames> layoutOfDescription(std::string_view description);

}  // namespace garbolin::linux_backend
