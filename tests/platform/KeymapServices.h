// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Services on a keymap compiled from layout names, without an X server,
// and what the tests that press its keys share.

#include <gtest/gtest.h>
#include <xkbcommon/xkbcommon.h>

#include <cctype>
#include <memory>
#include <string>

#include "platform/linux/LinuxServices.h"

namespace garbolin::testing {

inline std::unique_ptr<linux_backend::LinuxServices> servicesForLayout(
    const std::string& layout, const std::string& variant = {},
    const std::string& lang = "es_ES.UTF-8") {
    auto keyboard = linux_backend::keyboardFromNames({"evdev", "pc105", layout, variant, ""});
    EXPECT_TRUE(keyboard.has_value()) << layout << "(" << variant << ")";
    return std::make_unique<linux_backend::LinuxServices>(
        std::move(keyboard),
        linux_backend::fixedEnvironment({{"LANG", lang}, {"PATH", "/nonexistent"}}));
}

// A layout and variant of the system's keyboard rules, as test tables name it.
struct Layout {
    const char* layout;
    const char* variant;
};

inline std::string describe(const Layout& l) {
    return std::string(l.layout) + (*l.variant ? std::string("(") + l.variant + ")" : "");
}

// The layout as the name of a parameterised test: letters, digits and '_'.
inline std::string testNameOf(const Layout& l) {
    std::string name = describe(l);
    for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) {
            ch = '_';
        }
    }
    return name;
}

// A key one can press whose base symbol is `sym` in the layout, or
// XKB_KEYCODE_INVALID.
inline xkb_keycode_t keyWithSym(xkb_keymap* keymap, xkb_layout_index_t layout, xkb_keysym_t sym) {
    for (xkb_keycode_t kc = 8; kc <= 255; ++kc) {
        const char* name = xkb_keymap_key_get_name(keymap, kc);
        if (!name || !linux_backend::keyPositionOfName(name)) {
            continue;
        }
        const xkb_keysym_t* syms = nullptr;
        if (xkb_keymap_key_get_syms_by_level(keymap, kc, layout, 0, &syms) == 1 && syms[0] == sym) {
            return kc;
        }
    }
    return XKB_KEYCODE_INVALID;
}

}  // namespace garbolin::testing
