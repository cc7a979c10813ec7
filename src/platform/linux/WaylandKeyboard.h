// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The keyboard that a Wayland compositor hands its clients: the keymap of
// the seat's wl_keyboard.keymap event and the group of its
// wl_keyboard.modifiers event. The compositor sends the group only to the
// client that has the keyboard or pointer focus; until then the keymap's
// first group counts as active.

#include <cstdint>
#include <optional>
#include <string>

#include "KeyboardSource.h"

namespace garbolin::linux_backend {

// What the compositor has told so far.
class CompositorKeymap {
  public:
    CompositorKeymap();

    // wl_keyboard.keymap: a keymap text of `size` bytes in `fd`, which is
    // closed here. Anything but a readable XKB text leaves the keymap as it
    // was.
    void takeKeymap(std::uint32_t format, int fd, std::uint32_t size);
    // wl_keyboard.modifiers: the active group.
    void takeGroup(std::uint32_t group) { group_ = group; }

    xkb_keymap* keymap() const { return keymap_.get(); }
    // The active group, within the keymap's groups.
    xkb_layout_index_t group() const;
    // The active group's layout and variant, found by its name among the
    // rules' descriptions; empty names when none matches.
    LayoutNames activeLayout();

  private:
    XkbContextPtr context_;
    XkbKeymapPtr keymap_;
    std::uint32_t group_ = 0;
    // The last group name looked up, and what it gave: the rules' files are
    // read once per name, not once per question.
    std::string lookedUpName_;
    LayoutNames lookedUpLayout_;
};

// The keyboard of the compositor named `displayName` (as WAYLAND_DISPLAY
// names it); nothing when it cannot be reached or gives no keymap. The
// keyboard's watch keeps the connection and follows new keymaps and groups.
std::optional<ActiveKeyboard> keyboardFromCompositor(const std::string& displayName);

}  // namespace garbolin::linux_backend
