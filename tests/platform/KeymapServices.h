// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the tests that press keys share: services on the keymaps kept under
// tests/data/keymaps (so that what the named cases expect does not move with
// the system's keyboard data), the tests' own list of a PC keyboard's keys,
// and the modifier keys of a keymap found through that list.

#include <gtest/gtest.h>
#include <xkbcommon/xkbcommon.h>
#include <xkbcommon/xkbregistry.h>

#include <cctype>
#include <fstream>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/linux/LinuxServices.h"

namespace garbolin::testing {

// A layout and variant of the keyboard rules, as test tables name it.
struct Layout {
    std::string layout;
    std::string variant;
};

inline std::string describe(const Layout& l) {
    return l.variant.empty() ? l.layout : l.layout + "(" + l.variant + ")";
}

inline void PrintTo(const Layout& l, std::ostream* out) {
    *out << describe(l);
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

// Where listedLayouts reads the layouts, for the tests' messages.
inline constexpr const char* kRulesList =
    "the layout registry of the evdev rules (XKB_CONFIG_ROOT, else the system's XKB data)";

// The layouts and variants of the evdev rules as the layout registry lists
// them, from the XKB data of XKB_CONFIG_ROOT when it is set, else the
// system's; without the exotic layouts, as the rules' own list leaves them
// out. Empty when the registry cannot be read.
inline std::vector<Layout> listedLayouts() {
    std::vector<Layout> layouts;
    const std::unique_ptr<rxkb_context, decltype(&rxkb_context_unref)> registry(
        rxkb_context_new(RXKB_CONTEXT_NO_FLAGS), &rxkb_context_unref);
    if (!registry || !rxkb_context_parse(registry.get(), "evdev")) {
        return layouts;
    }
    for (rxkb_layout* layout = rxkb_layout_first(registry.get()); layout != nullptr;
         layout = rxkb_layout_next(layout)) {
        const char* variant = rxkb_layout_get_variant(layout);
        layouts.push_back({rxkb_layout_get_name(layout), variant != nullptr ? variant : ""});
    }
    return layouts;
}

// The keyboard of a keymap kept with the tests, written by
// tests/data/keymaps/update.sh for the layout and variant.
inline std::optional<linux_backend::ActiveKeyboard> keptKeyboard(const Layout& l) {
    const std::string path = std::string(GARBOLIN_TEST_KEYMAPS) + "/" + l.layout +
                             (l.variant.empty() ? "" : "-" + l.variant) + ".xkb";
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    const XkbContextPtr context(xkb_context_new(XKB_CONTEXT_NO_DEFAULT_INCLUDES));
    XkbKeymapPtr keymap(context ? xkb_keymap_new_from_string(context.get(), text.str().c_str(),
                                                             XKB_KEYMAP_FORMAT_TEXT_V1,
                                                             XKB_KEYMAP_COMPILE_NO_FLAGS)
                                : nullptr);
    EXPECT_NE(keymap, nullptr) << path << " is missing or does not compile";
    if (!keymap) {
        return std::nullopt;
    }
    return linux_backend::ActiveKeyboard{std::move(keymap), 0,         "pc105",
                                         l.layout,          l.variant, nullptr};
}

inline std::unique_ptr<linux_backend::LinuxServices> servicesForLayout(
    const std::string& layout, const std::string& variant = {},
    const std::string& lang = "es_ES.UTF-8") {
    return std::make_unique<linux_backend::LinuxServices>(
        keptKeyboard({layout, variant}),
        fixedEnvironment(
            {{"LANG", lang}, {"PATH", "/nonexistent"}, {"XLOCALEDIR", GARBOLIN_TEST_LOCALE}}));
}

// A key of a PC keyboard with 105 keys, as the tests know it: its XKB
// name, the scan code Windows gives it, and the letter of its place on a
// US keyboard.
struct PcKey {
    std::string_view xkbName;
    unsigned scanCode = 0;
    bool keypad = false;
    char usLetter = 0;

    // A key of the main block's rows, whose character the layout decides.
    constexpr bool isCharacterKey() const {
        return (xkbName.size() == 4 && xkbName[0] == 'A' &&
                (xkbName[1] == 'E' || xkbName[1] == 'D' || xkbName[1] == 'C' ||
                 xkbName[1] == 'B')) ||
               xkbName == "TLDE" || xkbName == "BKSL" || xkbName == "LSGT";
    }
};

inline constexpr PcKey kPcKeys[] = {
    {"ESC", 0x01},
    {"AE01", 0x02},
    {"AE02", 0x03},
    {"AE03", 0x04},
    {"AE04", 0x05},
    {"AE05", 0x06},
    {"AE06", 0x07},
    {"AE07", 0x08},
    {"AE08", 0x09},
    {"AE09", 0x0A},
    {"AE10", 0x0B},
    {"AE11", 0x0C},
    {"AE12", 0x0D},
    {"BKSP", 0x0E},
    {"TAB", 0x0F},
    {"AD01", 0x10, false, 'Q'},
    {"AD02", 0x11, false, 'W'},
    {"AD03", 0x12, false, 'E'},
    {"AD04", 0x13, false, 'R'},
    {"AD05", 0x14, false, 'T'},
    {"AD06", 0x15, false, 'Y'},
    {"AD07", 0x16, false, 'U'},
    {"AD08", 0x17, false, 'I'},
    {"AD09", 0x18, false, 'O'},
    {"AD10", 0x19, false, 'P'},
    {"AD11", 0x1A},
    {"AD12", 0x1B},
    {"RTRN", 0x1C},
    {"LCTL", 0x1D},
    {"AC01", 0x1E, false, 'A'},
    {"AC02", 0x1F, false, 'S'},
    {"AC03", 0x20, false, 'D'},
    {"AC04", 0x21, false, 'F'},
    {"AC05", 0x22, false, 'G'},
    {"AC06", 0x23, false, 'H'},
    {"AC07", 0x24, false, 'J'},
    {"AC08", 0x25, false, 'K'},
    {"AC09", 0x26, false, 'L'},
    {"AC10", 0x27},
    {"AC11", 0x28},
    {"TLDE", 0x29},
    {"LFSH", 0x2A},
    {"BKSL", 0x2B},
    {"AB01", 0x2C, false, 'Z'},
    {"AB02", 0x2D, false, 'X'},
    {"AB03", 0x2E, false, 'C'},
    {"AB04", 0x2F, false, 'V'},
    {"AB05", 0x30, false, 'B'},
    {"AB06", 0x31, false, 'N'},
    {"AB07", 0x32, false, 'M'},
    {"AB08", 0x33},
    {"AB09", 0x34},
    {"AB10", 0x35},
    {"RTSH", 0x36},
    {"KPMU", 0x37, true},
    {"LALT", 0x38},
    {"SPCE", 0x39},
    {"CAPS", 0x3A},
    {"FK01", 0x3B},
    {"FK02", 0x3C},
    {"FK03", 0x3D},
    {"FK04", 0x3E},
    {"FK05", 0x3F},
    {"FK06", 0x40},
    {"FK07", 0x41},
    {"FK08", 0x42},
    {"FK09", 0x43},
    {"FK10", 0x44},
    {"NMLK", 0xE045},
    {"SCLK", 0x46},
    {"KP7", 0x47, true},
    {"KP8", 0x48, true},
    {"KP9", 0x49, true},
    {"KPSU", 0x4A, true},
    {"KP4", 0x4B, true},
    {"KP5", 0x4C, true},
    {"KP6", 0x4D, true},
    {"KPAD", 0x4E, true},
    {"KP1", 0x4F, true},
    {"KP2", 0x50, true},
    {"KP3", 0x51, true},
    {"KP0", 0x52, true},
    {"KPDL", 0x53, true},
    {"LSGT", 0x56},
    {"FK11", 0x57},
    {"FK12", 0x58},
    {"KPEN", 0xE01C, true},
    {"RCTL", 0xE01D},
    {"KPDV", 0xE035, true},
    {"PRSC", 0xE037},
    {"RALT", 0xE038},
    {"PAUS", 0x45},
    {"HOME", 0xE047},
    {"UP", 0xE048},
    {"PGUP", 0xE049},
    {"LEFT", 0xE04B},
    {"RGHT", 0xE04D},
    {"END", 0xE04F},
    {"DOWN", 0xE050},
    {"PGDN", 0xE051},
    {"INS", 0xE052},
    {"DELE", 0xE053},
    {"LWIN", 0xE05B},
    {"RWIN", 0xE05C},
    {"COMP", 0xE05D},
};

// A key of the keymap that the PC keyboard has.
struct PhysicalKey {
    xkb_keycode_t keycode = XKB_KEYCODE_INVALID;
    const PcKey* key = nullptr;
};

// The keymap's keys that kPcKeys lists, in key-code order, each place once
// (its first key code).
inline std::vector<PhysicalKey> physicalKeys(xkb_keymap* keymap) {
    struct Walk {
        std::vector<PhysicalKey> keys;
        xkb_keymap* keymap;
    } walk{{}, keymap};
    xkb_keymap_key_for_each(
        keymap,
        [](xkb_keymap*, xkb_keycode_t keycode, void* data) {
            auto& w = *static_cast<Walk*>(data);
            const char* name = xkb_keymap_key_get_name(w.keymap, keycode);
            for (const PcKey& key : kPcKeys) {
                if (name && key.xkbName == name) {
                    for (const PhysicalKey& seen : w.keys) {
                        if (seen.key == &key) {
                            return;
                        }
                    }
                    w.keys.push_back({keycode, &key});
                    return;
                }
            }
        },
        &walk);
    return walk.keys;
}

// The physical key whose unshifted symbol in the layout is `sym`, or
// XKB_KEYCODE_INVALID.
inline xkb_keycode_t keyWithSym(xkb_keymap* keymap, xkb_layout_index_t layout, xkb_keysym_t sym) {
    for (const PhysicalKey& key : physicalKeys(keymap)) {
        const xkb_keysym_t* syms = nullptr;
        if (xkb_keymap_key_get_syms_by_level(keymap, key.keycode, layout, 0, &syms) == 1 &&
            syms[0] == sym) {
            return key.keycode;
        }
    }
    return XKB_KEYCODE_INVALID;
}

}  // namespace garbolin::testing
