// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyboardMap.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <array>
#include <tuple>

#include "platform/KeyRules.h"
#include "platform/SystemServices.h"
#include "platform/Utf8Encoding.h"

namespace garbolin::linux_backend {

namespace {

constexpr unsigned kFirstKeycode = 8;
constexpr unsigned kLastKeycode = 255;

bool isLatinLetter(xkb_keysym_t sym) {
    return (sym >= XKB_KEY_a && sym <= XKB_KEY_z) || (sym >= XKB_KEY_A && sym <= XKB_KEY_Z);
}

bool isDigitRow(const KeyPosition& position) {
    return position.usVirtualKey >= '0' && position.usVirtualKey <= '9';
}

xkb_mod_mask_t maskOf(xkb_keymap* keymap, const char* name) {
    const xkb_mod_index_t index = xkb_keymap_mod_get_index(keymap, name);
    return index == XKB_MOD_INVALID ? 0 : xkb_mod_mask_t{1} << index;
}

// The characters that Ctrl types with the key of '@', '[', '\', ']', '^' or
// '_': NUL and 27 to 31.
bool typesControlWithCtrl(char32_t ascii) {
    return ascii == U'@' || (ascii >= U'[' && ascii <= U'_');
}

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
    const auto code = static_cast<UChar32>(c);
    if (c == 0 || !u_isgraph(code)) {
        return std::nullopt;
    }
    if ((U_GET_GC_MASK(code) & U_GC_M_MASK) != 0) {
        return utf8Encode(U'\u25CC') + utf8Encode(c);
    }
    return utf8Encode(c);
}

}  // namespace

// Keys of the main block come before the keypad, whatever their shift
// state, as the layouts of Windows list the keypad last: "*" is Shift+8 on
// a US keyboard, not the keypad's key that a laptop may not have. Among
// keys of the same block the lower shift level wins, then the lower key.
bool KeyboardMap::Candidate::betterThan(const Candidate& other) const {
    return std::tie(keypad, rank, keycode) < std::tie(other.keypad, other.rank, other.keycode);
}

KeyboardMap::KeyboardMap(XkbKeymapPtr keymap, xkb_layout_index_t layout, std::string_view model,
                         bool spanishNames)
    : keymap_(std::move(keymap)), layout_(layout) {
    if (!keymap_) {
        return;
    }
    if (layout_ >= xkb_keymap_num_layouts(keymap_.get())) {
        layout_ = 0;
    }
    readKeys(model);
    findModifiers();
    assignVirtualKeys();
    nameKeys(spanishNames);
    qualifySharedNames(spanishNames);
    collectCharacters();
}

XkbStatePtr KeyboardMap::stateWith(xkb_mod_mask_t mods) const {
    XkbStatePtr state(xkb_state_new(keymap_.get()));
    if (state) {
        xkb_state_update_mask(state.get(), mods, 0, 0, 0, 0, layout_);
    }
    return state;
}

void KeyboardMap::readKeys(std::string_view model) {
    const XkbStatePtr plain = stateWith(0);
    if (!plain) {
        return;
    }
    const xkb_keycode_t first =
        std::max<xkb_keycode_t>(kFirstKeycode, xkb_keymap_min_keycode(keymap_.get()));
    const xkb_keycode_t last =
        std::min<xkb_keycode_t>(kLastKeycode, xkb_keymap_max_keycode(keymap_.get()));
    for (xkb_keycode_t keycode = first; keycode <= last; ++keycode) {
        const char* name = xkb_keymap_key_get_name(keymap_.get(), keycode);
        const KeyPosition* position = name ? keyPositionOfName(name) : nullptr;
        if (!position || keyIndexOfScanCode_.contains(position->scanCode)) {
            continue;
        }
        Key key;
        key.keycode = keycode;
        key.position = position;
        key.pressable = isOnKeyboard(*position, model);
        key.baseSym = xkb_state_key_get_one_sym(plain.get(), keycode);
        // A key whose role the layout gives to a character ("/" on the right
        // Ctrl key) is a character key; the keypad and Space keep their role.
        key.hasRole =
            position->roleVirtualKey != 0 && (position->keypad || position->xkbName == "SPCE" ||
                                              !isTypedText(xkb_keysym_to_utf32(key.baseSym)));
        keyIndexOfScanCode_.emplace(position->scanCode, keys_.size());
        keys_.push_back(std::move(key));
    }
}

void KeyboardMap::findModifiers() {
    shiftMask_ = maskOf(keymap_.get(), XKB_MOD_NAME_SHIFT);
    controlMask_ = maskOf(keymap_.get(), XKB_MOD_NAME_CTRL);
    altMask_ = maskOf(keymap_.get(), XKB_MOD_NAME_ALT);

    // The modifiers that real keys set, pressed one after the other. Keys
    // without a scan code (the virtual level-three key of many keymaps) do
    // not count: nobody can press them.
    const auto pressed = [&](std::initializer_list<xkb_keycode_t> keycodes) -> xkb_mod_mask_t {
        const XkbStatePtr state = stateWith(0);
        if (!state) {
            return 0;
        }
        for (const xkb_keycode_t keycode : keycodes) {
            xkb_state_update_key(state.get(), keycode, XKB_KEY_DOWN);
        }
        return xkb_state_serialize_mods(state.get(), XKB_STATE_MODS_EFFECTIVE);
    };
    xkb_keycode_t shiftKey = 0;
    xkb_keycode_t levelThreeKey = 0;
    xkb_keycode_t controlKey = 0;
    xkb_keycode_t altKey = 0;
    for (const Key& key : keys_) {
        if (!key.pressable) {
            continue;
        }
        const xkb_mod_mask_t produced = pressed({key.keycode});
        const auto first = [&](xkb_keycode_t& found, bool matches) {
            if (found == 0 && matches) {
                found = key.keycode;
            }
        };
        first(shiftKey, produced == shiftMask_);
        first(controlKey, produced == controlMask_);
        first(altKey, produced == altMask_);
        if (key.baseSym == XKB_KEY_ISO_Level3_Shift && produced != 0 && levelThreeKey == 0) {
            levelThreeKey = key.keycode;
            levelThreeMask_ = produced;
        }
    }

    // In the order of preference of the shift states, each alone and with
    // Shift: Shift held first, then the other key, which may then set other
    // modifiers (Shift+AltGr gives level five on some layouts).
    const xkb_mod_mask_t numLock = maskOf(keymap_.get(), XKB_MOD_NAME_NUM);
    const auto withNumLock = [&](xkb_mod_mask_t mask) {
        XkbStatePtr state = numLock != 0 ? stateWith(mask) : nullptr;
        if (state) {
            xkb_state_update_mask(state.get(), mask, 0, numLock, 0, 0, layout_);
        }
        return state;
    };
    const auto add = [&](xkb_keycode_t modifierKey, unsigned shiftState) {
        const xkb_mod_mask_t mask = modifierKey != 0 ? pressed({modifierKey}) : 0;
        const int rank = static_cast<int>(reachable_.size());
        reachable_.push_back({mask, shiftState, rank, stateWith(mask), withNumLock(mask)});
        if (shiftKey != 0) {
            const xkb_mod_mask_t shifted =
                modifierKey != 0 ? pressed({shiftKey, modifierKey}) : shiftMask_;
            reachable_.push_back({shifted, shiftState | kShiftBit, rank + 1, stateWith(shifted),
                                  withNumLock(shifted)});
        }
    };
    add(0, 0);
    if (levelThreeKey != 0) {
        add(levelThreeKey, kAltGrState);
    }
    if (controlKey != 0) {
        add(controlKey, kCtrlBit);
    }
    if (altKey != 0) {
        add(altKey, kAltBit);
    }
}

void KeyboardMap::assignVirtualKeys() {
    std::array<bool, 256> taken{};
    const auto give = [&](Key& key, unsigned virtualKey) {
        key.virtualKey = virtualKey;
        taken[virtualKey] = true;
    };
    const auto characterKeys = [&](auto&& step) {
        for (Key& key : keys_) {
            if (!key.hasRole && key.virtualKey == 0) {
                step(key);
            }
        }
    };
    for (Key& key : keys_) {
        if (key.hasRole) {
            give(key, key.position->roleVirtualKey);
        }
    }
    // The number row keeps its digits on every layout, letter keys take
    // their letter, the rest goes by position.
    characterKeys([&](Key& key) {
        if (isDigitRow(*key.position)) {
            give(key, key.position->usVirtualKey);
        }
    });
    characterKeys([&](Key& key) {
        if (isLatinLetter(key.baseSym)) {
            const unsigned letter = xkb_keysym_to_upper(key.baseSym) - XKB_KEY_A + 'A';
            if (!taken[letter]) {
                give(key, letter);
            }
        }
    });
    characterKeys([&](Key& key) {
        if (key.position->usVirtualKey != 0 && !taken[key.position->usVirtualKey]) {
            give(key, key.position->usVirtualKey);
        }
    });
    // Then the OEM codes, then the letter codes that the layout leaves free
    // (a layout that moves letters to the number row), as Windows layouts
    // give every key a code.
    characterKeys([&](Key& key) {
        const auto oem = oemVirtualKeys();
        const auto free =
            std::find_if(oem.begin(), oem.end(), [&](unsigned vk) { return !taken[vk]; });
        if (free != oem.end()) {
            give(key, *free);
        }
    });
    characterKeys([&](Key& key) {
        for (unsigned letter = 'A'; letter <= 'Z'; ++letter) {
            if (!taken[letter]) {
                give(key, letter);
                return;
            }
        }
    });
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        if (keys_[i].virtualKey != 0) {
            keyIndexOfVirtualKey_.try_emplace(keys_[i].virtualKey, i);
        }
    }
}

void KeyboardMap::nameKeys(bool spanishNames) {
    for (Key& key : keys_) {
        if (key.baseSym == XKB_KEY_ISO_Level3_Shift) {
            key.name = spanishNames ? "ALT GR" : "AltGr";
        } else if (key.hasRole) {
            key.name = key.position->name.pick(spanishNames);
        } else {
            key.name = nameOfCharacterKey(key, spanishNames);
        }
    }
}

// The capital a letter's key cap shows: for the first level, the key's
// Shift level when that is the letter's other case (the Turkish I and İ
// keys); else the capital of the letter; ß stays as it is.
char32_t KeyboardMap::capitalOf(const Key& key, xkb_keysym_t base, xkb_level_index_t level) const {
    const auto character = static_cast<UChar32>(xkb_keysym_to_utf32(base));
    const xkb_keysym_t* syms = nullptr;
    if (level == 0 &&
        xkb_keymap_key_get_syms_by_level(keymap_.get(), key.keycode, layout_, 1, &syms) == 1) {
        const auto shifted = static_cast<UChar32>(xkb_keysym_to_utf32(syms[0]));
        if (shifted != character && shifted != 0 &&
            (u_tolower(shifted) == character || u_toupper(character) == shifted)) {
            return static_cast<char32_t>(shifted);
        }
    }
    return static_cast<char32_t>(u_toupper(character));
}

// A character key is named by what its key cap shows: the character of its
// first level that has one (letters in capitals), else its place.
std::string KeyboardMap::nameOfCharacterKey(const Key& key, bool spanishNames) const {
    const xkb_level_index_t levels =
        xkb_keymap_num_levels_for_key(keymap_.get(), key.keycode, layout_);
    for (xkb_level_index_t level = 0; level < levels; ++level) {
        const xkb_keysym_t* syms = nullptr;
        if (xkb_keymap_key_get_syms_by_level(keymap_.get(), key.keycode, layout_, level, &syms) !=
            1) {
            continue;
        }
        const xkb_keysym_t sym = syms[0];
        if (const char32_t dead = spacingCharacterOfDeadKey(sym); dead != 0) {
            return utf8Encode(dead);
        }
        if (auto name = keyCapText(capitalOf(key, sym, level))) {
            return *name;
        }
    }
    return std::string(placeName(*key.position, spanishNames));
}

void KeyboardMap::qualifySharedNames(bool spanishNames) {
    // Keys with the same name (the key next to left Shift often repeats
    // one; two letters may share a capital): one keeps the plain name, the
    // others get their place added, so that each name leads to one key. The
    // one that keeps it is the first whose place has no word of its own.
    std::unordered_map<std::string, std::vector<std::size_t>> keysOfName;
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        if (!keys_[i].name.empty() && keys_[i].pressable) {
            keysOfName[keys_[i].name].push_back(i);
        }
    }
    for (const auto& [name, indexes] : keysOfName) {
        if (indexes.size() < 2) {
            continue;
        }
        const auto plain = std::find_if(indexes.begin(), indexes.end(), [&](std::size_t i) {
            return placeOf(*keys_[i].position) == nullptr;
        });
        const std::size_t keeper = plain != indexes.end() ? *plain : indexes.front();
        for (const std::size_t i : indexes) {
            if (i != keeper) {
                keys_[i].name += " (" + placePhrase(*keys_[i].position, spanishNames) + ")";
            }
        }
    }
}

const KeyboardMap::Modifiers* KeyboardMap::reachable(unsigned shiftState) const {
    const auto found = std::find_if(reachable_.begin(), reachable_.end(),
                                    [&](const Modifiers& m) { return m.shiftState == shiftState; });
    return found == reachable_.end() ? nullptr : &*found;
}

xkb_keysym_t KeyboardMap::symWith(const Key& key, const Modifiers& mods) {
    return xkb_state_key_get_one_sym(mods.stateFor(key), key.keycode);
}

// Whether the key stays on its level when Ctrl joins the other modifiers of
// `mods`: then Ctrl gives a control character of the key's own.
bool KeyboardMap::keepsLevelWithControl(const Key& key, const Modifiers& mods) const {
    const Modifiers* withoutControl = reachable(mods.shiftState & ~kCtrlBit);
    return withoutControl &&
           xkb_state_key_get_level(mods.stateFor(key), key.keycode, layout_) ==
               xkb_state_key_get_level(withoutControl->stateFor(key), key.keycode, layout_);
}

void KeyboardMap::offer(char32_t character, const Key& key, const Modifiers& mods) {
    if (key.virtualKey == 0 || !key.pressable) {
        return;
    }
    const Candidate candidate{
        mods.rank, key.position->keypad, key.keycode, {key.virtualKey, mods.shiftState}};
    const auto [held, inserted] = characters_.try_emplace(character, candidate);
    if (!inserted && candidate.betterThan(held->second)) {
        held->second = candidate;
    }
}

void KeyboardMap::collectCharacters() {
    const bool haveStates = std::all_of(reachable_.begin(), reachable_.end(),
                                        [](const Modifiers& m) { return m.state != nullptr; });
    if (!haveStates) {
        return;
    }
    collectTypedText();
    collectKeysOfControlCharacters();
    if (const Modifiers* control = reachable(kCtrlBit)) {
        collectControlWithKeys(*control);
        collectControlWithPunctuation();
    }
}

void KeyboardMap::collectTypedText() {
    const xkb_mod_mask_t controlOrAlt = controlMask_ | altMask_;
    for (const Modifiers& mods : reachable_) {
        const bool needsControlOrAlt = (mods.shiftState & kAltGrState) != 0 &&
                                       mods.shiftState != kAltGrState &&
                                       mods.shiftState != (kAltGrState | kShiftBit);
        for (const Key& key : keys_) {
            const char32_t c = xkb_keysym_to_utf32(symWith(key, mods));
            if (!isTypedText(c)) {
                continue;
            }
            // Ctrl or Alt that the key ignores gives no character of its own
            // (on Windows, Ctrl with a letter gives a control character).
            if (needsControlOrAlt &&
                xkb_state_mod_mask_remove_consumed(mods.stateFor(key), key.keycode,
                                                   mods.mask & controlOrAlt) != 0) {
                continue;
            }
            offer(c, key, mods);
        }
    }
}

// Backspace, Tab, Enter and Esc type their control character themselves
// (Delete types none).
void KeyboardMap::collectKeysOfControlCharacters() {
    for (const unsigned shiftState : {0U, kShiftBit}) {
        const Modifiers* mods = reachable(shiftState);
        if (!mods) {
            continue;
        }
        for (const Key& key : keys_) {
            const xkb_keysym_t sym = symWith(key, *mods);
            const char32_t c = xkb_keysym_to_utf32(sym);
            if (c != 0 && isAsciiControl(c) && sym != XKB_KEY_Delete && sym != XKB_KEY_KP_Delete) {
                offer(c, key, *mods);
            }
        }
    }
}

// Ctrl with a letter types the letter's control character, Ctrl+Enter a
// line feed and Ctrl+Backspace DEL.
void KeyboardMap::collectControlWithKeys(const Modifiers& control) {
    for (char32_t c = 1; c <= 26; ++c) {
        const unsigned code = 'A' + c - 1;
        const Key* letter = keyOfVirtualKey(code);
        // The key of the Latin letter, or on a layout without Latin letters
        // the key at the letter's US place: X gives the control character
        // of the one, Windows of both; a key given a spare letter's code
        // types its own character with Ctrl.
        const bool ownCode =
            letter && (isLatinLetter(letter->baseSym)
                           ? xkb_keysym_to_upper(letter->baseSym) - XKB_KEY_A + 'A' == code
                           : letter->position->usVirtualKey == code);
        if (ownCode && keepsLevelWithControl(*letter, control)) {
            offer(c, *letter, control);
        }
    }
    for (const Key& key : keys_) {
        if (key.baseSym == XKB_KEY_Return || key.baseSym == XKB_KEY_KP_Enter) {
            offer(0x0A, key, control);
        } else if (key.baseSym == XKB_KEY_BackSpace) {
            offer(0x7F, key, control);
        }
    }
}

// The rest of the C0 range: Ctrl with the key of '@', '[', '\', ']', '^' or
// '_', Shift included where the character needs it.
void KeyboardMap::collectControlWithPunctuation() {
    for (const unsigned shiftState : {kCtrlBit, kCtrlBit | kShiftBit}) {
        const Modifiers* mods = reachable(shiftState);
        const Modifiers* withoutControl = reachable(shiftState & ~kCtrlBit);
        if (!mods || !withoutControl) {
            continue;
        }
        for (const Key& key : keys_) {
            const char32_t ascii = xkb_keysym_to_utf32(symWith(key, *withoutControl));
            if (!key.hasRole && typesControlWithCtrl(ascii) && keepsLevelWithControl(key, *mods)) {
                offer(ascii & 0x1F, key, *mods);
            }
        }
    }
}

const KeyboardMap::Key* KeyboardMap::keyOfVirtualKey(unsigned virtualKey) const {
    const auto found = keyIndexOfVirtualKey_.find(virtualKey);
    return found == keyIndexOfVirtualKey_.end() ? nullptr : &keys_[found->second];
}

std::optional<KeyStroke> KeyboardMap::keyForCharacter(char32_t character) const {
    const auto found = characters_.find(character);
    if (found == characters_.end()) {
        return std::nullopt;
    }
    return found->second.scan;
}

std::vector<char32_t> KeyboardMap::characters() const {
    std::vector<char32_t> found;
    found.reserve(characters_.size());
    for (const auto& [character, candidate] : characters_) {
        found.push_back(character);
    }
    return found;
}

unsigned KeyboardMap::scanCodeOfVirtualKey(unsigned virtualKey) const {
    const Key* key = keyOfVirtualKey(virtualKey);
    return key ? key->position->scanCode : 0;
}

std::string KeyboardMap::keyNameOfScanCode(unsigned scanCode) const {
    const auto found = keyIndexOfScanCode_.find(scanCode);
    return found == keyIndexOfScanCode_.end() ? std::string() : keys_[found->second].name;
}

std::vector<KeyLevel> KeyboardMap::typingLevels() const {
    std::vector<KeyLevel> levels;
    for (const Key& key : keys_) {
        if (key.virtualKey == 0 || !key.pressable) {
            continue;
        }
        for (const Modifiers& mods : reachable_) {
            // Ctrl or Alt alone types no text.
            const unsigned controlOrAlt = mods.shiftState & kAltGrState;
            if (mods.state && (controlOrAlt == 0 || controlOrAlt == kAltGrState)) {
                levels.push_back(
                    {key.virtualKey, mods.shiftState, symWith(key, mods), key.position->keypad});
            }
        }
    }
    return levels;
}

unsigned KeyboardMap::virtualKeyOfKeyEvent(xkb_keycode_t keycode, xkb_keysym_t keysym) const {
    const auto key = std::find_if(keys_.begin(), keys_.end(),
                                  [&](const Key& k) { return k.keycode == keycode; });
    if (key != keys_.end()) {
        if (key->position->keypad) {
            if (const unsigned vk = keypadVirtualKeyOfSym(keysym); vk != 0) {
                return vk;
            }
        }
        return key->virtualKey;
    }
    // A key this table does not know: its keysym may still name a letter or
    // a digit.
    if (isLatinLetter(keysym)) {
        return xkb_keysym_to_upper(keysym) - XKB_KEY_A + 'A';
    }
    if (keysym >= XKB_KEY_0 && keysym <= XKB_KEY_9) {
        return keysym;
    }
    return 0;
}

}  // namespace garbolin::linux_backend
