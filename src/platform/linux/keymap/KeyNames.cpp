// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyNames.h"

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_map>

#include "base/Bilingual.h"
#include "base/Utf8Encoding.h"
#include "platform/linux/locale/IcuTables.h"

namespace garbolin::linux_backend {

namespace {

// Words that lead a person to a key, in both languages of the interface.
struct KeyWords {
    std::string_view xkbName;  // a key's whole name, or the first letters a row's keys share
    Bilingual words;
    std::string pick(bool spanishUi) const { return std::string(words.pick(spanishUi)); }
};

// Where the keys that may share a character with another key sit, to tell
// them apart by name.
constexpr std::array kPlaces = {
    KeyWords{"LSGT", {"junto a Mayús izquierda", "next to left Shift"}},
    KeyWords{"AB11", {"junto a Mayús derecha", "next to right Shift"}},
    KeyWords{"AE13", {"junto a Retroceso", "next to Backspace"}},
    KeyWords{"BKSL", {"junto a Entrar", "next to Enter"}},
    KeyWords{"TLDE", {"a la izquierda del 1", "left of 1"}},
};

const KeyWords* placeOf(const KeyPosition& position) {
    for (const KeyWords& place : kPlaces) {
        if (place.xkbName == position.xkbName) {
            return &place;
        }
    }
    return nullptr;
}

// The rows of the main block.
constexpr std::array kRows = {
    KeyWords{"AE", {"la fila de números", "the number row"}},
    KeyWords{"AD", {"la fila superior de letras", "the top letter row"}},
    KeyWords{"AC", {"la fila central de letras", "the middle letter row"}},
    KeyWords{"AB", {"la fila inferior de letras", "the bottom letter row"}},
};

// Where a key sits, in words that lead a person to it: "next to Enter",
// "key 5 of the top letter row".
std::string placePhrase(const KeyPosition& position, bool spanish) {
    if (const KeyWords* place = placeOf(position)) {
        return place->pick(spanish);
    }
    for (const KeyWords& row : kRows) {
        const std::string_view name = position.xkbName;
        if (name.size() == 4 && name.starts_with(row.xkbName)) {
            const std::string number(name.substr(name[2] == '0' ? 3 : 2));
            return (spanish ? "tecla " : "key ") + number + (spanish ? " de " : " of ") +
                   row.pick(spanish);
        }
    }
    return std::string(position.name.pick(spanish));
}

// The name of a key that shows no character: its place.
std::string placeName(const KeyPosition& position, bool spanish) {
    std::string phrase = placePhrase(position, spanish);
    if (placeOf(position) != nullptr) {
        return (spanish ? "Tecla " : "Key ") + phrase;
    }
    if (!phrase.empty() && (phrase.starts_with("key ") || phrase.starts_with("tecla "))) {
        phrase[0] = static_cast<char>(phrase[0] - 'a' + 'A');
    }
    return phrase;
}

// A character as a key cap shows it; a combining mark on a dotted circle.
// Nothing for a character that shows nothing (a space, a joiner).
std::optional<std::string> keyCapText(char32_t c) {
    if (c == 0 || !icu_tables::isGraphic(c)) {
        return std::nullopt;
    }
    if (icu_tables::isMark(c)) {
        return utf8Encode(U'\u25CC') + utf8Encode(c);
    }
    return utf8Encode(c);
}

// The capital a letter's key cap shows: for the first level, the key's
// Shift level when that is the letter's other case (the Turkish I and İ
// keys); else the capital of the letter; ß stays as it is.
char32_t capitalOf(xkb_keymap* keymap, xkb_layout_index_t layout, const KeyboardKey& key,
                   xkb_keysym_t base, xkb_level_index_t level) {
    const char32_t character = xkb_keysym_to_utf32(base);
    const xkb_keysym_t* syms = nullptr;
    if (level == 0 &&
        xkb_keymap_key_get_syms_by_level(keymap, key.keycode, layout, 1, &syms) == 1) {
        const char32_t shifted = xkb_keysym_to_utf32(syms[0]);
        if (shifted != character && shifted != 0 &&
            (icu_tables::toLower(shifted) == character ||
             icu_tables::toUpper(character) == shifted)) {
            return shifted;
        }
    }
    return icu_tables::toUpper(character);
}

// A character key is named by what its key cap shows: the character of its
// first level that has one (letters in capitals), else its place.
std::string nameOfCharacterKey(xkb_keymap* keymap, xkb_layout_index_t layout,
                               const KeyboardKey& key, bool spanishNames) {
    const xkb_level_index_t levels = xkb_keymap_num_levels_for_key(keymap, key.keycode, layout);
    for (xkb_level_index_t level = 0; level < levels; ++level) {
        const xkb_keysym_t* syms = nullptr;
        if (xkb_keymap_key_get_syms_by_level(keymap, key.keycode, layout, level, &syms) != 1) {
            continue;
        }
        const xkb_keysym_t sym = syms[0];
        if (const char32_t dead = spacingCharacterOfDeadKey(sym); dead != 0) {
            return utf8Encode(dead);
        }
        if (auto name = keyCapText(capitalOf(keymap, layout, key, sym, level))) {
            return *name;
        }
    }
    return std::string(placeName(*key.position, spanishNames));
}

void qualifySharedNames(std::span<KeyboardKey> keys, bool spanishNames) {
    // Keys with the same name (the key next to left Shift often repeats
    // one; two letters may share a capital): one keeps the plain name, the
    // others get their place added, so that each name leads to one key. The
    // one that keeps it is the first whose place has no word of its own.
    std::unordered_map<std::string, std::vector<std::size_t>> keysOfName;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (!keys[i].name.empty() && keys[i].pressable) {
            keysOfName[keys[i].name].push_back(i);
        }
    }
    for (const auto& [name, indexes] : keysOfName) {
        if (indexes.size() < 2) {
            continue;
        }
        const auto plain = std::find_if(indexes.begin(), indexes.end(), [&](std::size_t i) {
            return placeOf(*keys[i].position) == nullptr;
        });
        const std::size_t keeper = plain != indexes.end() ? *plain : indexes.front();
        for (const std::size_t i : indexes) {
            if (i != keeper) {
                keys[i].name += " (" + placePhrase(*keys[i].position, spanishNames) + ")";
            }
        }
    }
}

}  // namespace

void nameKeys(xkb_keymap* keymap, xkb_layout_index_t layout, std::span<KeyboardKey> keys,
              bool spanishNames) {
    for (KeyboardKey& key : keys) {
        if (key.baseSym == XKB_KEY_ISO_Level3_Shift) {
            key.name = spanishNames ? "ALT GR" : "AltGr";
        } else if (key.hasRole) {
            key.name = key.position->name.pick(spanishNames);
        } else {
            key.name = nameOfCharacterKey(keymap, layout, key, spanishNames);
        }
    }
    qualifySharedNames(keys, spanishNames);
}

}  // namespace garbolin::linux_backend
