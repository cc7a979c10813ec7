// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The layout and variant behind a group name of a keymap. A keymap that a
// compositor hands over carries only its groups' descriptions ("Spanish",
// "Catalan (Spain, with middle-dot L)"), the ones the keyboard rules'
// registry (evdev.xml and evdev.extras.xml) gives to each layout and
// variant; libxkbregistry reads it.

#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "ActiveKeyboard.h"

struct rxkb_context;

namespace garbolin::linux_backend {

// The layout and variant described by `description` in the registry of the
// XKB data that xkbcommon itself uses (XKB_CONFIG_ROOT, else the system's,
// and the user's additions); nothing when no description matches it
// exactly or the registry cannot be read.
std::optional<LayoutNames> layoutOfDescription(std::string_view description);

// The same, in the registry of the XKB data below `root` alone.
std::optional<LayoutNames> layoutOfDescriptionIn(const std::string& root,
                                                 std::string_view description);

// The layouts behind the group names of a keymap. The registry is read
// once for the whole program, on a thread of its own, from the first
// question or from expect(), so that reading it overlaps the work before
// the first question (compiling the keymap); a program that asks none
// never reads it. Each name is looked up once.
class GroupLayouts {
  public:
    GroupLayouts();
    ~GroupLayouts();
    GroupLayouts(const GroupLayouts&) = delete;
    GroupLayouts& operator=(const GroupLayouts&) = delete;

    // A keymap whose group names will be asked about is on its way: the
    // registry's reading starts.
    void expect();

    // The layout and variant of `keymap`'s group `group`; empty names when
    // the group has no name or its name matches no description.
    LayoutNames of(xkb_keymap* keymap, xkb_layout_index_t group);

  private:
    std::shared_future<std::shared_ptr<rxkb_context>> registry_;
    std::string name_;
    LayoutNames layout_;
};

}  // namespace garbolin::linux_backend
