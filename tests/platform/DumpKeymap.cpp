// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the keymap that the system's keyboard rules compile for a layout
// and variant (evdev rules, pc105) as xkbcommon's text, to standard output:
// the named key tests read these dumps, so that an update of the system's
// keyboard data cannot change what they expect. See
// tests/data/keymaps/update.sh.

#include <xkbcommon/xkbcommon.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s LAYOUT [VARIANT]\n", argv[0]);
        return 2;
    }
    const std::unique_ptr<xkb_context, decltype(&xkb_context_unref)> context(
        xkb_context_new(XKB_CONTEXT_NO_FLAGS), &xkb_context_unref);
    const xkb_rule_names names{"evdev", "pc105", argv[1], argc == 3 ? argv[2] : "", ""};
    const std::unique_ptr<xkb_keymap, decltype(&xkb_keymap_unref)> keymap(
        context ? xkb_keymap_new_from_names(context.get(), &names, XKB_KEYMAP_COMPILE_NO_FLAGS)
                : nullptr,
        &xkb_keymap_unref);
    if (!keymap) {
        std::fprintf(stderr, "%s: the layout does not compile\n", argv[0]);
        return 1;
    }
    const std::unique_ptr<char, decltype(&std::free)> text(
        xkb_keymap_get_as_string(keymap.get(), XKB_KEYMAP_FORMAT_TEXT_V1), &std::free);
    return text && std::fputs(text.get(), stdout) >= 0 ? 0 : 1;
}
