// SPDX-License-Identifier: GPL-3.0-or-later
// Keymaps compiled from generated keymap text: the input chooses keys,
// their number of levels and a keysym for each level, named or by value
// (Unicode keysyms beyond U+10FFFF and surrogates included), over a US or
// Spanish base.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "KeymapChecks.h"
#include "platform/linux/session/KeyboardSource.h"

using namespace garbolin;

namespace {

// The input's bytes are spent in order: one for the base layout, then for each key one for its
// name, one for its number of levels and one or five per keysym. The text built from them is
// compiled, and a keymap that compiles goes through the shared key text checks. The array's size
// must match its list, since a missing entry would become an empty key name.
constexpr std::array<std::string_view, 40> kKeys = {
    "TLDE", "AE01", "AE02", "AE03", "AE10", "AE11", "AE12", "BKSP", "TAB",  "AD01",
    "AD02", "AD11", "AD12", "RTRN", "CAPS", "AC01", "AC02", "AC10", "AC11", "BKSL",
    "LFSH", "LSGT", "AB01", "AB02", "AB08", "AB09", "AB10", "RTSH", "LCTL", "LALT",
    "SPCE", "RALT", "ESC",  "FK01", "DELE", "KP1",  "KPDL", "KPEN", "MENU", "I252",
};

constexpr std::array<std::string_view, 24> kNamedKeysyms = {
    "NoSymbol",
    "VoidSymbol",
    "dead_acute",
    "dead_diaeresis",
    "ISO_Level3_Shift",
    "Shift_L",
    "Control_L",
    "Alt_L",
    "Multi_key",
    "space",
    "Return",
    "BackSpace",
    "Tab",
    "Escape",
    "Delete",
    "eacute",
    "ssharp",
    "a",
    "A",
    "1",
    "KP_1",
    "EuroSign",
    "nobreakspace",
    "ISO_Level5_Shift",
};

// Reads past the end give zeros, so callers need no length checks. The bytes are not copied and
// must outlive the reader.
class Input {
  public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool empty() const { return next_ >= size_; }
    std::uint8_t byte() { return empty() ? 0 : data_[next_++]; }
    std::uint32_t word() {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            // The first byte ends up highest: 00 01 F6 00 gives 0x1F600, and an input that ends
            // after 12 34 gives 0x12340000.
            value = (value << 8) | byte();
        }
        return value;
    }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t next_ = 0;
};

std::string keysym(Input& input) {
    const std::uint8_t kind = input.byte();
    // A named keysym takes no word, so it costs one byte of input and the other kinds five.
    const std::uint32_t value = kind % 4 == 0 ? 0 : input.word();
    char text[16];
    switch (kind % 4) {
        case 0:
            // The low two bits chose this case, so the rest picks the name: kind 8 gives index 2,
            // dead_acute.
            return std::string(kNamedKeysyms[(kind / 4) % kNamedKeysyms.size()]);
        case 1:  // a Unicode keysym, up to beyond U+10FFFF
            // The mask leaves 21 bits, so a word of 0xD800 gives the surrogate 0x100d800.
            std::snprintf(text, sizeof text, "0x%x", 0x01000000U | (value & 0x1FFFFFU));
            return text;
        case 2:  // a keysym below the Unicode ones
            std::snprintf(text, sizeof text, "0x%x", value & 0xFFFFU);
            return text;
        default:
            std::snprintf(text, sizeof text, "0x%x", value & 0x1FFFFFFFU);
            return text;
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::quietKeymapCompiler();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input input(data, size);
    const bool spanish = (input.byte() & 1) != 0;
    std::string text =
        "xkb_keymap {\n"
        "  xkb_keycodes { include \"evdev+aliases(qwerty)\" };\n"
        "  xkb_types { include \"complete\" };\n"
        "  xkb_compat { include \"complete\" };\n"
        "  xkb_symbols { include \"pc+";
    text += spanish ? "es" : "us";
    text += "+inet(evdev)\"\n";
    // The end of input is tested only between keys. A key cut short is finished with zeros, as one
    // level of NoSymbol, so its brackets still close.
    for (int keys = 0; keys < 16 && !input.empty(); ++keys) {
        text += "    key <";
        text += kKeys[input.byte() % kKeys.size()];
        text += "> { [ ";
        const int levels = input.byte() % 4 + 1;
        for (int level = 0; level < levels; ++level) {
            text += (level == 0 ? "" : ", ") + keysym(input);
        }
        text += " ] };\n";
    }
    text += "  };\n};\n";

    const XkbContextPtr context(xkb_context_new(XKB_CONTEXT_NO_ENVIRONMENT_NAMES));
    XkbKeymapPtr keymap(xkb_keymap_new_from_string(
        context.get(), text.c_str(), XKB_KEYMAP_FORMAT_TEXT_V1, XKB_KEYMAP_COMPILE_NO_FLAGS));
    // Text that the compiler rejects is an expected outcome, not a broken promise.
    if (!keymap) {
        return 0;
    }
    linux_backend::ActiveKeyboard keyboard;
    keyboard.keymap = std::move(keymap);
    keyboard.model = "pc105";
    keyboard.layout = spanish ? "es" : "us";
    fuzzing::checkKeyTexts(std::move(keyboard));
    return 0;
}
