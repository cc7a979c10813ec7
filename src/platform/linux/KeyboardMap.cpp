#include "KeyboardMap.h"

#include <algorithm>
#include <array>
#include <tuple>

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

// Characters that a key types as text: control characters follow their own
// rules, and the C1 range is never typed.
bool isTypedText(char32_t c) {
    return c >= 0x20 && !(c >= 0x7F && c < 0xA0);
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

bool isControlCharacter(char32_t c) {
    return c < 0x20 || c == 0x7F;
}

// Where the keys that may share a character with another key sit, to tell
// them apart by name.
struct KeyPlace {
    std::string_view xkbName;
    std::string_view english;
    std::string_view spanish;
};
constexpr std::array kPlaces = {
    KeyPlace{"LSGT", "next to left Shift", "junto a Mayús izquierda"},
    KeyPlace{"AB11", "next to right Shift", "junto a Mayús derecha"},
    KeyPlace{"AE13", "next to Backspace", "junto a Retroceso"},
    KeyPlace{"BKSL", "next to Enter", "junto a Entrar"},
    KeyPlace{"TLDE", "left of 1", "a la izquierda del 1"},
};

const KeyPlace* placeOf(const KeyPosition& position) {
    for (const KeyPlace& place : kPlaces) {
        if (place.xkbName == position.xkbName) {
            return &place;
        }
    }
    return nullptr;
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
        keyIndexOfScanCode_.emplace(position->scanCode, keys_.size());
        keys_.push_back(std::move(key));
    }
}

void KeyboardMap::findModifiers() {
    shiftMask_ = maskOf(keymap_.get(), XKB_MOD_NAME_SHIFT);
    controlMask_ = maskOf(keymap_.get(), XKB_MOD_NAME_CTRL);
    altMask_ = maskOf(keymap_.get(), XKB_MOD_NAME_ALT);

    // What each real key sets when pressed alone. Keys without a scan code
    // (the virtual level-three key of many keymaps) do not count: nobody can
    // press them.
    bool shiftReachable = false;
    bool controlReachable = false;
    bool altReachable = false;
    for (const Key& key : keys_) {
        if (!key.pressable) {
            continue;
        }
        XkbStatePtr state = stateWith(0);
        if (!state) {
            return;
        }
        xkb_state_update_key(state.get(), key.keycode, XKB_KEY_DOWN);
        const xkb_mod_mask_t produced = xkb_state_serialize_mods(
            state.get(),
            static_cast<xkb_state_component>(XKB_STATE_MODS_DEPRESSED | XKB_STATE_MODS_LATCHED));
        if (produced == 0) {
            continue;
        }
        shiftReachable = shiftReachable || produced == shiftMask_;
        controlReachable = controlReachable || produced == controlMask_;
        altReachable = altReachable || produced == altMask_;
        if (key.baseSym == XKB_KEY_ISO_Level3_Shift && levelThreeMask_ == 0) {
            levelThreeMask_ = produced;
        }
    }

    // In the order of preference of the shift states, each alone and with
    // Shift.
    const auto add = [&](xkb_mod_mask_t mask, unsigned shiftState) {
        const int rank = static_cast<int>(reachable_.size());
        reachable_.push_back({mask, shiftState, rank, stateWith(mask)});
        if (shiftReachable) {
            reachable_.push_back({mask | shiftMask_, shiftState | kShiftBit, rank + 1,
                                  stateWith(mask | shiftMask_)});
        }
    };
    add(0, 0);
    if (levelThreeMask_ != 0) {
        add(levelThreeMask_, kAltGrState);
    }
    if (controlReachable) {
        add(controlMask_, kCtrlBit);
    }
    if (altReachable) {
        add(altMask_, kAltBit);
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
            if (key.position->roleVirtualKey == 0 && key.virtualKey == 0) {
                step(key);
            }
        }
    };
    for (Key& key : keys_) {
        if (key.position->roleVirtualKey != 0) {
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
        if (!taken[key.position->usVirtualKey]) {
            give(key, key.position->usVirtualKey);
        }
    });
    characterKeys([&](Key& key) {
        const auto oem = oemVirtualKeys();
        const auto free =
            std::find_if(oem.begin(), oem.end(), [&](unsigned vk) { return !taken[vk]; });
        if (free != oem.end()) {
            give(key, *free);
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
        } else if (key.position->roleVirtualKey != 0) {
            key.name = spanishNames ? key.position->spanishName : key.position->englishName;
        } else if (const char32_t dead = spacingCharacterOfDeadKey(key.baseSym); dead != 0) {
            key.name = utf8Encode(dead);
        } else {
            // Letters in capitals; ß stays as its key cap shows it.
            const xkb_keysym_t upper =
                key.baseSym == XKB_KEY_ssharp ? key.baseSym : xkb_keysym_to_upper(key.baseSym);
            char32_t c = xkb_keysym_to_utf32(upper);
            if (!isTypedText(c)) {
                c = xkb_keysym_to_utf32(key.baseSym);
            }
            if (isTypedText(c)) {
                key.name = utf8Encode(c);
            } else if ((key.baseSym & 0xFF000000) == 0x01000000 && c == 0) {
                // A Unicode keysym beyond U+10FFFF names no character.
                key.name = utf8Encode(kReplacementCharacter);
            }
        }
    }
}

void KeyboardMap::qualifySharedNames(bool spanishNames) {
    // Two keys with the same character (the key next to left Shift often
    // repeats one): the one whose place we can tell gets it added, so that
    // each name leads to one key.
    std::unordered_map<std::string, std::vector<std::size_t>> keysOfName;
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        if (!keys_[i].name.empty()) {
            keysOfName[keys_[i].name].push_back(i);
        }
    }
    for (const auto& [name, indexes] : keysOfName) {
        if (indexes.size() < 2) {
            continue;
        }
        const bool allPlaced = std::all_of(indexes.begin(), indexes.end(), [&](std::size_t i) {
            return placeOf(*keys_[i].position) != nullptr;
        });
        // When every key has a place, the first keeps the plain name.
        for (std::size_t n = allPlaced ? 1 : 0; n < indexes.size(); ++n) {
            Key& key = keys_[indexes[n]];
            if (const KeyPlace* place = placeOf(*key.position)) {
                key.name += " (";
                key.name += spanishNames ? place->spanish : place->english;
                key.name += ")";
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
    return xkb_state_key_get_one_sym(mods.state.get(), key.keycode);
}

// Whether the key stays on its level when Ctrl joins the other modifiers of
// `mods`: then Ctrl gives a control character of the key's own.
bool KeyboardMap::keepsLevelWithControl(const Key& key, const Modifiers& mods) const {
    const Modifiers* withoutControl = reachable(mods.shiftState & ~kCtrlBit);
    return withoutControl &&
           xkb_state_key_get_level(mods.state.get(), key.keycode, layout_) ==
               xkb_state_key_get_level(withoutControl->state.get(), key.keycode, layout_);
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
                xkb_state_mod_mask_remove_consumed(mods.state.get(), key.keycode,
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
            if (c != 0 && isControlCharacter(c) && sym != XKB_KEY_Delete &&
                sym != XKB_KEY_KP_Delete) {
                offer(c, key, *mods);
            }
        }
    }
}

// Ctrl with a letter types the letter's control character, Ctrl+Enter a
// line feed and Ctrl+Backspace DEL.
void KeyboardMap::collectControlWithKeys(const Modifiers& control) {
    for (char32_t c = 1; c <= 26; ++c) {
        const Key* letter = keyOfVirtualKey('A' + c - 1);
        if (letter && keepsLevelWithControl(*letter, control)) {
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
            if (key.position->roleVirtualKey == 0 && typesControlWithCtrl(ascii) &&
                keepsLevelWithControl(key, *mods)) {
                offer(ascii & 0x1F, key, *mods);
            }
        }
    }
}

const KeyboardMap::Key* KeyboardMap::keyOfVirtualKey(unsigned virtualKey) const {
    const auto found = keyIndexOfVirtualKey_.find(virtualKey);
    return found == keyIndexOfVirtualKey_.end() ? nullptr : &keys_[found->second];
}

std::optional<KeyScan> KeyboardMap::keyForCharacter(char32_t character) const {
    const auto found = characters_.find(character);
    if (found == characters_.end()) {
        return std::nullopt;
    }
    return found->second.scan;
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
