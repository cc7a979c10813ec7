// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What every source of the keyboard hands over and is named by: the rule
// names, a layout's names, the keymap with its active layout, and the
// watch of later layouts; with the helpers the sources share.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/SystemServices.h"
#include "platform/linux/keymap/XkbHandles.h"

namespace garbolin::linux_backend {

// Rules, model, layout, variant and options, each possibly a comma list.
struct RuleNames {
    std::string rules;
    std::string model;
    std::string layout;
    std::string variant;
    std::string options;
};

// One layout of a keymap by its names ("es", "cat").
struct LayoutNames {
    std::string layout;
    std::string variant;
    friend bool operator==(const LayoutNames&, const LayoutNames&) = default;
};

// The layout in force at the moment of asking, for a keyboard whose user
// can switch layouts while the program runs.
class LayoutWatch {
  public:
    virtual ~LayoutWatch() = default;
    // Nothing when the source no longer answers.
    virtual std::optional<LayoutNames> current() const = 0;
    // Whether the source sees the key presses sent to the program's focused
    // window (a compositor's), and those since the last call; empty for a
    // source that does not.
    virtual bool seesKeyPresses() const { return false; }
    virtual std::vector<NativeKeyPress> takeKeyPresses() const { return {}; }
    // The keymap's active group now; nothing when the source does not tell.
    virtual std::optional<xkb_layout_index_t> activeGroup() const { return std::nullopt; }
};

struct ActiveKeyboard {
    XkbKeymapPtr keymap;
    xkb_layout_index_t layoutIndex = 0;
    std::string model;
    // The active layout's own layout and variant names ("es", "cat").
    std::string layout;
    std::string variant;
    // Where the layout of later moments comes from; null when it cannot
    // change (a keymap compiled from names).
    std::unique_ptr<const LayoutWatch> watch;
};

class XkbMessages;

// A context for keymaps made from what we read ourselves (the XKB_DEFAULT_*
// variables are not its business), its messages routed to `messages`
// (null: dropped).
XkbContextPtr newKeymapContext(XkbMessages* messages);

// The item at `index` of a comma list, empty when there is none.
std::string commaItem(const std::string& list, std::size_t index);

// The names of the layout at `index` of the comma lists of layouts and
// variants. A layout item may carry its variant in parentheses
// ("es(nodeadkeys)"), as the rules accept it: that variant counts when the
// variant list gives none for the item.
LayoutNames layoutNamesAt(const std::string& layouts, const std::string& variants,
                          std::size_t index);

}  // namespace garbolin::linux_backend
