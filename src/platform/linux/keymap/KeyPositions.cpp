// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyPositions.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace garbolin::linux_backend {

namespace {

// Short so that the table stays readable. It is combined with the low byte: E | 0x1C is 0xE01C,
// the keypad's Enter, while plain 0x1C is the main one.
constexpr unsigned E = kExtendedScanCode;

// Character key: named by its character, coded by the layout.
constexpr KeyPosition chr(std::string_view name, unsigned scan, unsigned usVirtualKey) {
    // The role code of 0 is what makes readKeys treat the key as a character key.
    return {name, scan, 0, usVirtualKey, false, {}, {}};
}

// Key with a role: fixed code and names.
constexpr KeyPosition role(std::string_view name, unsigned scan, unsigned virtualKey,
                           std::string_view spanish, std::string_view english) {
    // The US code stays 0 even for a key that a layout gives to a character; readKeys then clears
    // hasRole although the position has a role code.
    return {name, scan, virtualKey, 0, false, {spanish, english}, {}};
}

// Wraps another entry to limit it to some keyboards. The position is a copy, so the entry can be
// built in place inside the table.
constexpr KeyPosition extra(KeyPosition position, std::string_view models) {
    position.models = models;
    return position;
}

// A role key with the keypad flag set. The flag makes readKeys keep the role although a key such
// as KPDV types a character.
constexpr KeyPosition pad(std::string_view name, unsigned scan, unsigned virtualKey,
                          std::string_view spanish, std::string_view english) {
    return {name, scan, virtualKey, 0, true, {spanish, english}, {}};
}

// US positions of the OEM keys.
constexpr unsigned kOem1 = 0xBA;       // ;:
constexpr unsigned kOemPlus = 0xBB;    // =+
constexpr unsigned kOemComma = 0xBC;   // ,<
constexpr unsigned kOemMinus = 0xBD;   // -_
constexpr unsigned kOemPeriod = 0xBE;  // .>
constexpr unsigned kOem2 = 0xBF;       // /?
constexpr unsigned kOem3 = 0xC0;       // `~
constexpr unsigned kAbntC1 = 0xC1;     // the extra key left of right Shift
constexpr unsigned kOem4 = 0xDB;       // [{
constexpr unsigned kOem5 = 0xDC;       // \|
constexpr unsigned kOem6 = 0xDD;       // ]}
constexpr unsigned kOem7 = 0xDE;       // '"
constexpr unsigned kOem8 = 0xDF;
constexpr unsigned kOem102 = 0xE2;  // the extra key right of left Shift

// The order matters, because codes are handed out from front to back. kAbntC1 is left out, so
// AB11's US code is not among those handed out.
constexpr std::array kOemVirtualKeys = {kOem1, kOemPlus, kOemComma, kOemMinus, kOemPeriod,
                                        kOem2, kOem3,    kOem4,     kOem5,     kOem6,
                                        kOem7, kOem8,    kOem102};

// Each row has its own scan code, and a new row needs one too: readKeys keeps one key for each
// scan code and would drop the second. US codes may repeat, as BKSL and AE13 both have kOem5. Num
// Lock carries the extended prefix and Pause does not, which keeps their shared low byte 0x45
// apart. Rows may stand in any order, since names are looked up through kPositionsByName.
constexpr std::array kPositions = {
    role("ESC", 0x01, 0x1B, "ESC", "Esc"),
    chr("AE01", 0x02, '1'),
    chr("AE02", 0x03, '2'),
    chr("AE03", 0x04, '3'),
    chr("AE04", 0x05, '4'),
    chr("AE05", 0x06, '5'),
    chr("AE06", 0x07, '6'),
    chr("AE07", 0x08, '7'),
    chr("AE08", 0x09, '8'),
    chr("AE09", 0x0A, '9'),
    chr("AE10", 0x0B, '0'),
    chr("AE11", 0x0C, kOemMinus),
    chr("AE12", 0x0D, kOemPlus),
    role("BKSP", 0x0E, 0x08, "RETROCESO", "Backspace"),
    role("TAB", 0x0F, 0x09, "TAB", "Tab"),
    chr("AD01", 0x10, 'Q'),
    chr("AD02", 0x11, 'W'),
    chr("AD03", 0x12, 'E'),
    chr("AD04", 0x13, 'R'),
    chr("AD05", 0x14, 'T'),
    chr("AD06", 0x15, 'Y'),
    chr("AD07", 0x16, 'U'),
    chr("AD08", 0x17, 'I'),
    chr("AD09", 0x18, 'O'),
    chr("AD10", 0x19, 'P'),
    chr("AD11", 0x1A, kOem4),
    chr("AD12", 0x1B, kOem6),
    role("RTRN", 0x1C, 0x0D, "ENTRAR", "Enter"),
    role("LCTL", 0x1D, 0x11, "CTRL", "Ctrl"),
    chr("AC01", 0x1E, 'A'),
    chr("AC02", 0x1F, 'S'),
    chr("AC03", 0x20, 'D'),
    chr("AC04", 0x21, 'F'),
    chr("AC05", 0x22, 'G'),
    chr("AC06", 0x23, 'H'),
    chr("AC07", 0x24, 'J'),
    chr("AC08", 0x25, 'K'),
    chr("AC09", 0x26, 'L'),
    chr("AC10", 0x27, kOem1),
    chr("AC11", 0x28, kOem7),
    chr("TLDE", 0x29, kOem3),
    role("LFSH", 0x2A, 0x10, "MAYÚS", "Shift"),
    chr("BKSL", 0x2B, kOem5),
    chr("AB01", 0x2C, 'Z'),
    chr("AB02", 0x2D, 'X'),
    chr("AB03", 0x2E, 'C'),
    chr("AB04", 0x2F, 'V'),
    chr("AB05", 0x30, 'B'),
    chr("AB06", 0x31, 'N'),
    chr("AB07", 0x32, 'M'),
    chr("AB08", 0x33, kOemComma),
    chr("AB09", 0x34, kOemPeriod),
    chr("AB10", 0x35, kOem2),
    role("RTSH", 0x36, 0x10, "MAYÚS DERECHA", "Right Shift"),
    pad("KPMU", 0x37, 0x6A, "* (TECLADO NUMÉRICO)", "Num *"),
    role("LALT", 0x38, 0x12, "ALT", "Alt"),
    role("SPCE", 0x39, 0x20, "ESPACIO", "Space"),
    role("CAPS", 0x3A, 0x14, "BLOQ MAYÚS", "Caps Lock"),
    role("FK01", 0x3B, 0x70, "F1", "F1"),
    role("FK02", 0x3C, 0x71, "F2", "F2"),
    role("FK03", 0x3D, 0x72, "F3", "F3"),
    role("FK04", 0x3E, 0x73, "F4", "F4"),
    role("FK05", 0x3F, 0x74, "F5", "F5"),
    role("FK06", 0x40, 0x75, "F6", "F6"),
    role("FK07", 0x41, 0x76, "F7", "F7"),
    role("FK08", 0x42, 0x77, "F8", "F8"),
    role("FK09", 0x43, 0x78, "F9", "F9"),
    role("FK10", 0x44, 0x79, "F10", "F10"),
    role("NMLK", E | 0x45, 0x90, "BLOQ NUM", "Num Lock"),
    role("SCLK", 0x46, 0x91, "BLOQ DESPL", "Scroll Lock"),
    pad("KP7", 0x47, 0x67, "7 (TECLADO NUMÉRICO)", "Num 7"),
    pad("KP8", 0x48, 0x68, "8 (TECLADO NUMÉRICO)", "Num 8"),
    pad("KP9", 0x49, 0x69, "9 (TECLADO NUMÉRICO)", "Num 9"),
    pad("KPSU", 0x4A, 0x6D, "- (TECLADO NUMÉRICO)", "Num -"),
    pad("KP4", 0x4B, 0x64, "4 (TECLADO NUMÉRICO)", "Num 4"),
    pad("KP5", 0x4C, 0x65, "5 (TECLADO NUMÉRICO)", "Num 5"),
    pad("KP6", 0x4D, 0x66, "6 (TECLADO NUMÉRICO)", "Num 6"),
    pad("KPAD", 0x4E, 0x6B, "+ (TECLADO NUMÉRICO)", "Num +"),
    pad("KP1", 0x4F, 0x61, "1 (TECLADO NUMÉRICO)", "Num 1"),
    pad("KP2", 0x50, 0x62, "2 (TECLADO NUMÉRICO)", "Num 2"),
    pad("KP3", 0x51, 0x63, "3 (TECLADO NUMÉRICO)", "Num 3"),
    pad("KP0", 0x52, 0x60, "0 (TECLADO NUMÉRICO)", "Num 0"),
    pad("KPDL", 0x53, 0x6E, "SUPR (TECLADO NUMÉRICO)", "Num Del"),
    chr("LSGT", 0x56, kOem102),
    role("FK11", 0x57, 0x7A, "F11", "F11"),
    role("FK12", 0x58, 0x7B, "F12", "F12"),
    extra(pad("KPEQ", 0x59, 0x92, "= (TECLADO NUMÉRICO)", "Num ="), "-"),
    extra(role("FK13", 0x64, 0x7C, "F13", "F13"), "-"),
    extra(role("FK14", 0x65, 0x7D, "F14", "F14"), "-"),
    extra(role("FK15", 0x66, 0x7E, "F15", "F15"), "-"),
    extra(role("FK16", 0x67, 0x7F, "F16", "F16"), "-"),
    extra(role("FK17", 0x68, 0x80, "F17", "F17"), "-"),
    extra(role("FK18", 0x69, 0x81, "F18", "F18"), "-"),
    extra(role("FK19", 0x6A, 0x82, "F19", "F19"), "-"),
    extra(role("FK20", 0x6B, 0x83, "F20", "F20"), "-"),
    extra(role("FK21", 0x6C, 0x84, "F21", "F21"), "-"),
    extra(role("FK22", 0x6D, 0x85, "F22", "F22"), "-"),
    extra(role("FK23", 0x6E, 0x86, "F23", "F23"), "-"),
    extra(role("HKTG", 0x70, 0x15, "KATAKANA/HIRAGANA", "Katakana/Hiragana"), "jp106"),
    extra(chr("AB11", 0x73, kAbntC1), "jp106 abnt2"),
    extra(role("FK24", 0x76, 0x87, "F24", "F24"), "-"),
    extra(role("HENK", 0x79, 0x1C, "HENKAN", "Henkan"), "jp106"),
    extra(role("MUHE", 0x7B, 0x1D, "MUHENKAN", "Muhenkan"), "jp106"),
    extra(chr("AE13", 0x7D, kOem5), "jp106"),
    extra(pad("KPPT", 0x7E, 0x6C, ", (TECLADO NUMÉRICO)", "Num ,"), "abnt2"),
    pad("KPEN", E | 0x1C, 0x0D, "ENTRAR (TECLADO NUMÉRICO)", "Num Enter"),
    role("RCTL", E | 0x1D, 0x11, "CTRL DERECHA", "Right Ctrl"),
    pad("KPDV", E | 0x35, 0x6F, "/ (TECLADO NUMÉRICO)", "Num /"),
    role("PRSC", E | 0x37, 0x2C, "IMPR PANT", "Prnt Scrn"),
    role("RALT", E | 0x38, 0x12, "ALT DERECHA", "Right Alt"),
    role("PAUS", 0x45, 0x13, "PAUSA", "Pause"),
    role("HOME", E | 0x47, 0x24, "INICIO", "Home"),
    role("UP", E | 0x48, 0x26, "FLECHA ARRIBA", "Up"),
    role("PGUP", E | 0x49, 0x21, "RE PÁG", "Page Up"),
    role("LEFT", E | 0x4B, 0x25, "FLECHA IZQUIERDA", "Left"),
    role("RGHT", E | 0x4D, 0x27, "FLECHA DERECHA", "Right"),
    role("END", E | 0x4F, 0x23, "FIN", "End"),
    role("DOWN", E | 0x50, 0x28, "FLECHA ABAJO", "Down"),
    role("PGDN", E | 0x51, 0x22, "AV PÁG", "Page Down"),
    role("INS", E | 0x52, 0x2D, "INSERTAR", "Insert"),
    role("DELE", E | 0x53, 0x2E, "SUPR", "Delete"),
    role("LWIN", E | 0x5B, 0x5B, "SÚPER IZQUIERDA", "Left Super"),
    role("RWIN", E | 0x5C, 0x5C, "SÚPER DERECHA", "Right Super"),
    role("COMP", E | 0x5D, 0x5D, "MENÚ", "Menu"),
};

struct DeadKey {
    xkb_keysym_t sym;
    char32_t spacing;
};
// Fewer keysyms than isDeadKeysym accepts: dead_belowdot, for one, has no row. For such a keysym
// spacingCharacterOfDeadKey gives 0, and nameOfCharacterKey goes on to treat it like any other
// keysym.
constexpr std::array kDeadKeys = {
    DeadKey{XKB_KEY_dead_grave, U'`'},          DeadKey{XKB_KEY_dead_acute, U'\u00B4'},
    DeadKey{XKB_KEY_dead_circumflex, U'^'},     DeadKey{XKB_KEY_dead_tilde, U'~'},
    DeadKey{XKB_KEY_dead_diaeresis, U'\u00A8'}, DeadKey{XKB_KEY_dead_cedilla, U'\u00B8'},
    DeadKey{XKB_KEY_dead_macron, U'\u00AF'},    DeadKey{XKB_KEY_dead_abovering, U'\u02DA'},
    DeadKey{XKB_KEY_dead_caron, U'\u02C7'},     DeadKey{XKB_KEY_dead_breve, U'\u02D8'},
    DeadKey{XKB_KEY_dead_ogonek, U'\u02DB'},    DeadKey{XKB_KEY_dead_doubleacute, U'\u02DD'},
    DeadKey{XKB_KEY_dead_abovedot, U'\u02D9'},
};

// The keypad's keysyms with Num Lock off, apart from the digits.
struct KeypadSym {
    xkb_keysym_t sym;
    unsigned virtualKey;
};
// The cursor keysyms get the same codes as the separate cursor keys in kPositions: KP_Home gives
// 0x24, as HOME does. Operators such as KP_Add have no row and give 0 here; their codes stand in
// kPositions.
constexpr std::array kKeypadSyms = {
    KeypadSym{XKB_KEY_KP_Decimal, 0x6E}, KeypadSym{XKB_KEY_KP_Separator, 0x6C},
    KeypadSym{XKB_KEY_KP_Home, 0x24},    KeypadSym{XKB_KEY_KP_Up, 0x26},
    KeypadSym{XKB_KEY_KP_Prior, 0x21},   KeypadSym{XKB_KEY_KP_Left, 0x25},
    KeypadSym{XKB_KEY_KP_Begin, 0x0C},   KeypadSym{XKB_KEY_KP_Right, 0x27},
    KeypadSym{XKB_KEY_KP_End, 0x23},     KeypadSym{XKB_KEY_KP_Down, 0x28},
    KeypadSym{XKB_KEY_KP_Next, 0x22},    KeypadSym{XKB_KEY_KP_Insert, 0x2D},
    KeypadSym{XKB_KEY_KP_Delete, 0x2E},
};

// A key name of up to four characters (all the positions have such names)
// as one number, so that a name is found by one comparison a step; 0 for a
// longer name.
constexpr std::uint32_t packedName(std::string_view name) {
    // Four bytes fill the number, so a longer name would lose its first letters and could pass for
    // another name.
    if (name.size() > 4) {
        return 0;
    }
    std::uint32_t packed = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        // The first letter lands in the highest byte and missing letters count as zero bytes, so
        // "UP" becomes 0x55500000. Numeric order is therefore the alphabetical order of the names.
        // The cast keeps a byte above 0x7F from being extended with sign bits over the other
        // letters.
        packed = (packed << 8) | (i < name.size() ? static_cast<unsigned char>(name[i]) : 0U);
    }
    return packed;
}

// One row of the search index: a packed name and where its position stands in kPositions.
struct NamedPosition {
    std::uint32_t packedName;
    std::size_t index;  // in kPositions: of equal names, the first wins
    // The index breaks ties, so that rows of equal names have a fixed order with the lowest index
    // first.
    constexpr bool operator<(const NamedPosition& other) const {
        return packedName != other.packedName ? packedName < other.packedName : index < other.index;
    }
};

// The positions in the order of their packed names, sorted when compiling.
constexpr auto kPositionsByName = [] {
    std::array<NamedPosition, kPositions.size()> rows{};
    for (std::size_t i = 0; i < kPositions.size(); ++i) {
        // The index is noted before sorting, as the row's place no longer tells it afterwards.
        rows[i] = {packedName(kPositions[i].xkbName), i};
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}();

// A name that packs to 0 could not be found, because keyPositionOfName answers null for 0 before
// it searches. A wrong row therefore stops the build.
static_assert(std::none_of(kPositions.begin(), kPositions.end(),
                           [](const KeyPosition& p) { return packedName(p.xkbName) == 0; }),
              "every position's name has one to four characters");

}  // namespace

// Packs the name and searches kPositionsByName by halves. The result points into kPositions, which
// lasts as long as the program, so callers may keep it and must not free it.
const KeyPosition* keyPositionOfName(std::string_view xkbName) {
    // Some keymaps name the menu key MENU instead of COMP.
    if (xkbName == "MENU") {
        // Both names then lead to one position with one scan code, so readKeys lists one menu key
        // even if a keymap has both names.
        xkbName = "COMP";
    }
    const std::uint32_t packed = packedName(xkbName);
    // The name is empty or longer than four characters, so no position can have it.
    if (packed == 0) {
        return nullptr;
    }
    // Index 0 is the lowest a row can have, so the search stops at the first row of that name, not
    // after it.
    const auto found = std::lower_bound(kPositionsByName.begin(), kPositionsByName.end(),
                                        NamedPosition{packed, 0});
    // lower_bound gives the first row that is not smaller, which for an unknown name is the next
    // name in order or the end.
    if (found == kPositionsByName.end() || found->packedName != packed) {
        return nullptr;
    }
    return &kPositions[found->index];
}

// Compares the model with whole words of the list, so "jp10" does not match "jp106". With "jp106
// abnt2" and the model "abnt2", the first word ends at 5 and differs, six characters are removed,
// and the remaining "abnt2" matches.
bool isOnKeyboard(const KeyPosition& position, std::string_view model) {
    if (position.models.empty()) {
        return true;
    }
    std::string_view models = position.models;
    while (!models.empty()) {
        // The last word has no space after it; find then gives npos, which the minimum turns into
        // the length of the rest.
        const auto end = std::min(models.find(' '), models.size());
        if (models.substr(0, end) == model) {
            return true;
        }
        // Steps over the word and its space. After the last word end + 1 would pass the end, which
        // remove_prefix does not allow, so it is limited to the length; the list is then empty and
        // the loop ends.
        models.remove_prefix(std::min(end + 1, models.size()));
    }
    return false;
}

std::span<const unsigned> oemVirtualKeys() {
    return kOemVirtualKeys;
}

// 0 can mean "not found" because no row of kDeadKeys has it as its spacing character.
char32_t spacingCharacterOfDeadKey(xkb_keysym_t sym) {
    const auto found = std::find_if(kDeadKeys.begin(), kDeadKeys.end(),
                                    [&](const DeadKey& d) { return d.sym == sym; });
    return found == kDeadKeys.end() ? 0 : found->spacing;
}

unsigned keypadVirtualKeyOfSym(xkb_keysym_t sym) {
    if (sym >= XKB_KEY_KP_0 && sym <= XKB_KEY_KP_9) {
        // The digit keysyms are consecutive, as are the codes from 0x60: KP_5 gives 0x65, the code
        // that KP5 has in kPositions.
        return 0x60 + (sym - XKB_KEY_KP_0);
    }
    const auto found = std::find_if(kKeypadSyms.begin(), kKeypadSyms.end(),
                                    [&](const KeypadSym& k) { return k.sym == sym; });
    return found == kKeypadSyms.end() ? 0 : found->virtualKey;
}

}  // namespace garbolin::linux_backend
