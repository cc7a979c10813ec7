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
constexpr unsigned kAltGrState = kCtrlBit | kAltBit;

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

// The spacing form of a dead key, which is what its key cap shows.
char32_t spacingCharacterOfDeadKey(xkb_keysym_t sym) {
    struct DeadKey {
        xkb_keysym_t sym;
        char32_t character;
    };
    static constexpr std::array kDeadKeys = {
        DeadKey{XKB_KEY_dead_grave, U'`'},          DeadKey{XKB_KEY_dead_acute, U'\u00B4'},
        DeadKey{XKB_KEY_dead_circumflex, U'^'},     DeadKey{XKB_KEY_dead_tilde, U'~'},
        DeadKey{XKB_KEY_dead_diaeresis, U'\u00A8'}, DeadKey{XKB_KEY_dead_cedilla, U'\u00B8'},
        DeadKey{XKB_KEY_dead_macron, U'\u00AF'},    DeadKey{XKB_KEY_dead_abovering, U'\u02DA'},
        DeadKey{XKB_KEY_dead_caron, U'\u02C7'},     DeadKey{XKB_KEY_dead_breve, U'\u02D8'},
        DeadKey{XKB_KEY_dead_ogonek, U'\u02DB'},    DeadKey{XKB_KEY_dead_doubleacute, U'\u02DD'},
        DeadKey{XKB_KEY_dead_abovedot, U'\u02D9'},
    };
    for (const DeadKey& d : kDeadKeys) {
        if (d.sym == sym) {
            return d.character;
        }
    }
    return 0;
}

xkb_mod_mask_t maskOf(xkb_keymap* keymap, const char* name) {
    const xkb_mod_index_t index = xkb_keymap_mod_get_index(keymap, name);
    return index == XKB_MOD_INVALID ? 0 : xkb_mod_mask_t{1} << index;
}

// The code of a keypad key as the key event reports it: with Num Lock off
// the keypad moves the cursor.
unsigned keypadVirtualKeyOfSym(xkb_keysym_t sym) {
    if (sym >= XKB_KEY_KP_0 && sym <= XKB_KEY_KP_9) {
        return 0x60 + (sym - XKB_KEY_KP_0);
    }
    switch (sym) {
        case XKB_KEY_KP_Decimal:
            return 0x6E;
        case XKB_KEY_KP_Separator:
            return 0x6C;
        case XKB_KEY_KP_Home:
            return 0x24;
        case XKB_KEY_KP_Up:
            return 0x26;
        case XKB_KEY_KP_Prior:
            return 0x21;
        case XKB_KEY_KP_Left:
            return 0x25;
        case XKB_KEY_KP_Begin:
            return 0x0C;
        case XKB_KEY_KP_Right:
            return 0x27;
        case XKB_KEY_KP_End:
            return 0x23;
        case XKB_KEY_KP_Down:
            return 0x28;
        case XKB_KEY_KP_Next:
            return 0x22;
        case XKB_KEY_KP_Insert:
            return 0x2D;
        case XKB_KEY_KP_Delete:
            return 0x2E;
        default:
            return 0;
    }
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
    const xkb_mod_mask_t altMask = maskOf(keymap_.get(), XKB_MOD_NAME_ALT);

    // What each real key sets when pressed alone. Keys without a scan code
    // (the virtual level-three key of many keymaps) do not count: nobody can
    // press them.
    bool shiftReachable = false;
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
        controlReachable_ = controlReachable_ || produced == controlMask_;
        altReachable = altReachable || produced == altMask;
        if (key.baseSym == XKB_KEY_ISO_Level3_Shift && levelThreeMask_ == 0) {
            levelThreeMask_ = produced;
        }
    }

    // In the order of preference of the shift states.
    reachable_.push_back({0, 0, 0});
    if (shiftReachable) {
        reachable_.push_back({shiftMask_, kShiftBit, 1});
    }
    if (levelThreeMask_ != 0) {
        reachable_.push_back({levelThreeMask_, kAltGrState, 2});
        if (shiftReachable) {
            reachable_.push_back({shiftMask_ | levelThreeMask_, kShiftBit | kAltGrState, 3});
        }
    }
    if (controlReachable_) {
        reachable_.push_back({controlMask_, kCtrlBit, 4});
        if (shiftReachable) {
            reachable_.push_back({shiftMask_ | controlMask_, kShiftBit | kCtrlBit, 5});
        }
    }
    if (altReachable) {
        reachable_.push_back({altMask, kAltBit, 6});
        if (shiftReachable) {
            reachable_.push_back({shiftMask_ | altMask, kShiftBit | kAltBit, 7});
        }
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

bool KeyboardMap::keepsLevelWith(const Key& key, xkb_mod_mask_t mods) const {
    const XkbStatePtr with = stateWith(mods);
    const XkbStatePtr without = stateWith(mods & ~controlMask_);
    return with && without &&
           xkb_state_key_get_level(with.get(), key.keycode, layout_) ==
               xkb_state_key_get_level(without.get(), key.keycode, layout_);
}

void KeyboardMap::collectCharacters() {
    const xkb_mod_mask_t controlOrAlt = controlMask_ | maskOf(keymap_.get(), XKB_MOD_NAME_ALT);
    for (const Modifiers& mods : reachable_) {
        const XkbStatePtr state = stateWith(mods.mask);
        if (!state) {
            return;
        }
        const bool needsControlOrAlt = (mods.shiftState & kAltGrState) != 0 &&
                                       mods.shiftState != kAltGrState &&
                                       mods.shiftState != (kAltGrState | kShiftBit);
        for (const Key& key : keys_) {
            if (key.virtualKey == 0 || !key.pressable) {
                continue;
            }
            const char32_t c =
                xkb_keysym_to_utf32(xkb_state_key_get_one_sym(state.get(), key.keycode));
            if (!isTypedText(c)) {
                continue;
            }
            // Ctrl or Alt that the key ignores gives no character of its own
            // (on Windows, Ctrl with a letter gives a control character).
            if (needsControlOrAlt && xkb_state_mod_mask_remove_consumed(
                                         state.get(), key.keycode, mods.mask & controlOrAlt) != 0) {
                continue;
            }
            const Candidate candidate{
                mods.rank, key.position->keypad, key.keycode, {key.virtualKey, mods.shiftState}};
            const auto [it, inserted] = characters_.try_emplace(c, candidate);
            if (!inserted && candidate.betterThan(it->second)) {
                it->second = candidate;
            }
        }
    }
    for (char32_t c = 0; c < 0x20; ++c) {
        if (auto candidate = controlCharacter(c)) {
            characters_[c] = *candidate;
        }
    }
    if (auto candidate = controlCharacter(0x7F)) {
        characters_[0x7F] = *candidate;
    }
}

std::optional<KeyboardMap::Candidate> KeyboardMap::controlCharacter(char32_t character) const {
    std::optional<Candidate> best;
    const auto offer = [&](const Key& key, const Modifiers& mods) {
        const Candidate candidate{
            mods.rank, key.position->keypad, key.keycode, {key.virtualKey, mods.shiftState}};
        if (key.virtualKey != 0 && key.pressable && (!best || candidate.betterThan(*best))) {
            best = candidate;
        }
    };
    const auto reachable = [&](unsigned shiftState) -> const Modifiers* {
        const auto found =
            std::find_if(reachable_.begin(), reachable_.end(),
                         [&](const Modifiers& m) { return m.shiftState == shiftState; });
        return found == reachable_.end() ? nullptr : &*found;
    };

    // Backspace, Tab, Enter and Esc type their control character
    // themselves (Delete types none).
    for (const unsigned shiftState : {0U, kShiftBit}) {
        const Modifiers* mods = reachable(shiftState);
        const XkbStatePtr state = mods ? stateWith(mods->mask) : nullptr;
        if (!state) {
            continue;
        }
        for (const Key& key : keys_) {
            const xkb_keysym_t sym = xkb_state_key_get_one_sym(state.get(), key.keycode);
            if (character != 0 && sym != XKB_KEY_Delete && sym != XKB_KEY_KP_Delete &&
                xkb_keysym_to_utf32(sym) == character) {
                offer(key, *mods);
            }
        }
    }

    const Modifiers* control = reachable(kCtrlBit);
    if (!control) {
        return best;
    }
    if (character >= 1 && character <= 26) {
        const Key* letter = keyOfVirtualKey('A' + character - 1);
        if (letter && keepsLevelWith(*letter, control->mask)) {
            offer(*letter, *control);
        }
    }
    for (const Key& key : keys_) {
        const bool withControl = (character == 0x0A && (key.baseSym == XKB_KEY_Return ||
                                                        key.baseSym == XKB_KEY_KP_Enter)) ||
                                 (character == 0x7F && key.baseSym == XKB_KEY_BackSpace);
        if (withControl) {
            offer(key, *control);
        }
    }
    // The rest of the C0 range: Ctrl with the key of '@', '[', '\', ']', '^'
    // or '_', Shift included where the character needs it.
    if (character == 0 || (character >= 27 && character < 0x20)) {
        const char32_t ascii = character | 0x40;
        for (const unsigned shiftState : {kCtrlBit, kCtrlBit | kShiftBit}) {
            const Modifiers* mods = reachable(shiftState);
            const XkbStatePtr state = mods ? stateWith(mods->mask & ~controlMask_) : nullptr;
            if (!state) {
                continue;
            }
            for (const Key& key : keys_) {
                if (key.position->roleVirtualKey == 0 &&
                    xkb_keysym_to_utf32(xkb_state_key_get_one_sym(state.get(), key.keycode)) ==
                        ascii &&
                    keepsLevelWith(key, mods->mask)) {
                    offer(key, *mods);
                }
            }
        }
    }
    return best;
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
