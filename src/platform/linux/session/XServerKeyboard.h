// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The keyboard of an X server: its keymap and active group through the XKB
// extension, its layout's names from the root window's rule names or, on
// XWayland, from the keymap's group names.

#include <xcb/xcb.h>

#include <memory>
#include <optional>
#include <string_view>

#include "ActiveKeyboard.h"

namespace garbolin::linux_backend {

// The keymap and active layout of an X server (nullptr: $DISPLAY); nothing
// when the server cannot be reached. The keyboard library's messages go to
// `xkbMessages` (null: nowhere). A plain X server names its layouts in
// its root window's rule names; XWayland leaves those at its defaults
// whatever the compositor's layout, so there the layout is the one the
// keymap's group names describe.
std::optional<ActiveKeyboard> keyboardFromServer(const char* displayName,
                                                 XkbMessages* xkbMessages = nullptr);

// An X connection, closed with its owner unless it is only borrowed (the
// toolkit's, which the toolkit closes).
struct XcbDisconnect {
    bool owned = true;
    void operator()(xcb_connection_t* connection) const {
        if (owned) {
            xcb_disconnect(connection);
        }
    }
};
using XcbConnectionPtr = std::unique_ptr<xcb_connection_t, XcbDisconnect>;

// The same on a connection made already (`screenNumber` as xcb_connect
// gave it), which the keyboard keeps for its layout watch.
std::optional<ActiveKeyboard> keyboardFromConnection(XcbConnectionPtr connection, int screenNumber,
                                                     XkbMessages* xkbMessages = nullptr);

// The same on the toolkit's connection, which must stay open as long as
// the keyboard's layout watch.
std::optional<ActiveKeyboard> keyboardFromToolkitConnection(xcb_connection_t* connection,
                                                            int screenNumber,
                                                            XkbMessages* xkbMessages = nullptr);

// The rule names of the root window's property as the server gives it:
// rules, model, layout, variant and options, each ended by a zero byte
// (missing ones empty).
RuleNames ruleNamesOfProperty(std::string_view property);

}  // namespace garbolin::linux_backend
