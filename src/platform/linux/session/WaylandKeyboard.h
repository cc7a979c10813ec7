// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The keyboard that a Wayland compositor hands its clients: the keymap of
// the seat's wl_keyboard.keymap event, the group of its
// wl_keyboard.modifiers event and the presses of its wl_keyboard.key event.
// The compositor sends the group and the presses only to the client whose
// surface has the keyboard focus; until then the keymap's first group
// counts as active. So a program with windows reads the keyboard on the
// toolkit's own connection, where its windows have that focus.

#include <wayland-client.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ActiveKeyboard.h"
#include "LayoutDescriptions.h"
#include "base/SystemServices.h"

namespace garbolin::linux_backend {

// What the compositor has told so far.
class CompositorKeymap {
  public:
    // The keyboard library's messages about the keymaps go to `messages`
    // (null: nowhere).
    explicit CompositorKeymap(XkbMessages* messages = nullptr);

    // wl_keyboard.keymap: a keymap text of `size` bytes in `fd` (no more
    // than the file holds), which is closed here. Anything but a readable
    // XKB text leaves the keymap as it was.
    void takeKeymap(std::uint32_t format, int fd, std::uint32_t size);
    // wl_keyboard.modifiers: the modifiers and the active group.
    void takeModifiers(std::uint32_t depressed, std::uint32_t latched, std::uint32_t locked,
                       std::uint32_t group);
    void takeGroup(std::uint32_t group) { takeModifiers(0, 0, 0, group); }
    // wl_keyboard.key, pressed: the press as the key events of X11 and of
    // the toolkit describe it (X key code, keysym at the modifiers now).
    NativeKeyPress pressOf(std::uint32_t evdevKey) const;

    xkb_keymap* keymap() const { return keymap_.get(); }
    // The active group, within the keymap's groups.
    xkb_layout_index_t group() const { return layoutWithin(keymap_.get(), group_); }
    // The active group's layout and variant, found by its name among the
    // rules' descriptions; empty names when none matches.
    LayoutNames activeLayout() { return layouts_.of(keymap_.get(), group()); }

  private:
    XkbContextPtr context_;
    XkbKeymapPtr keymap_;
    XkbStatePtr state_;
    std::uint32_t group_ = 0;
    GroupLayouts layouts_;
};

// How long a seat without a keyboard is waited for, before the keyboard is
// taken from the system's configuration instead.
inline constexpr std::chrono::milliseconds kKeyboardPatience{1000};

// The keyboard of the compositor named `displayName` (as WAYLAND_DISPLAY
// names it), on a connection of its own; nothing when it cannot be reached
// or gives no keymap. The keyboard's watch keeps the connection and follows
// new keymaps and groups.
std::optional<ActiveKeyboard> keyboardFromCompositor(const std::string& displayName,
                                                     XkbMessages* xkbMessages = nullptr);

// The same on a connection that the caller opened and keeps open while the
// keyboard lives (the toolkit's): the keyboard's events come on an event
// queue of their own, so that the caller's dispatching never sees them.
std::optional<ActiveKeyboard> keyboardFromCompositor(wl_display* display,
                                                     XkbMessages* xkbMessages = nullptr);

}  // namespace garbolin::linux_backend
