// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyboardMap.h"

#include <algorithm>

#include "KeyNames.h"
#include "VirtualKeyAssignment.h"

namespace garbolin::linux_backend {

// Reads the keys of one keymap layout once, in the constructor, and answers later queries from the
// tables built there. Both index maps hold positions in keys_, so that vector must keep its order
// and size afterwards. Each step uses the one before: shift states need the keys, and the
// virtual-key index needs the assigned codes. A null keymap leaves the tables empty, so lookups
// find nothing, though virtualKeyOfKeyEvent still answers for letters and digits by keysym. Only
// the Compose key is searched later, on first request.
KeyboardMap::KeyboardMap(XkbKeymapPtr keymap, xkb_layout_index_t layout, std::string_view model,
                         bool spanishNames)
    : keymap_(std::move(keymap)), layout_(layout) {
    if (!keymap_) {
        return;
    }
    // Every later step takes this index, so it is brought into range first: layout 3 of a keymap
    // with two becomes 0, and layout() reports 0 too.
    layout_ = layoutWithin(keymap_.get(), layout_);
    keys_ = readKeys(keymap_.get(), layout_, model);
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        keyIndexOfScanCode_.emplace(keys_[i].position->scanCode, i);
    }
    shiftStates_ = findShiftStates(keymap_.get(), layout_, keys_);
    assignVirtualKeys(keys_);
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        // Code 0 means no code, so such keys stay out of the index. When two keys share a code,
        // try_emplace keeps the first in keyboard order.
        if (keys_[i].virtualKey != 0) {
            keyIndexOfVirtualKey_.try_emplace(keys_[i].virtualKey, i);
        }
    }
    nameKeys(keymap_.get(), layout_, keys_, spanishNames);
    characters_ = findCharacterKeys(layout_, keys_, shiftStates_);
}

const KeyboardKey* KeyboardMap::keyOfVirtualKey(unsigned virtualKey) const {
    const auto found = keyIndexOfVirtualKey_.find(virtualKey);
    return found == keyIndexOfVirtualKey_.end() ? nullptr : &keys_[found->second];
}

std::optional<KeyStroke> KeyboardMap::keyForCharacter(char32_t character) const {
    const auto found = characters_.find(character);
    if (found == characters_.end()) {
        return std::nullopt;
    }
    return found->second.stroke;
}

bool KeyboardMap::needsNumLockOff(char32_t character) const {
    const auto found = characters_.find(character);
    return found != characters_.end() && found->second.numLockOff;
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
    const KeyboardKey* key = keyOfVirtualKey(virtualKey);
    return key ? key->position->scanCode : 0;
}

std::string KeyboardMap::keyNameOfScanCode(unsigned scanCode) const {
    const auto found = keyIndexOfScanCode_.find(scanCode);
    return found == keyIndexOfScanCode_.end() ? std::string() : keys_[found->second].name;
}

std::vector<KeyLevel> KeyboardMap::typingLevels() const {
    std::vector<KeyLevel> levels;
    for (const KeyboardKey& key : keys_) {
        if (key.virtualKey == 0 || !key.pressable) {
            continue;
        }
        for (const ShiftStateModifiers& mods : shiftStates_.reachable) {
            // Ctrl or Alt alone types no text.
            const unsigned controlOrAlt = mods.shiftState & kAltGrState;
            // Shift+Ctrl leaves only the Ctrl bit here, neither zero nor the full AltGr pair, and
            // is skipped. The state is tested before symOf reads from it.
            if (mods.state && (controlOrAlt == 0 || controlOrAlt == kAltGrState)) {
                levels.push_back(
                    {key.virtualKey, mods.shiftState, mods.symOf(key), key.position->keypad});
            }
        }
    }
    return levels;
}

std::optional<KeyboardMap::ComposeKey> KeyboardMap::composeKey() const {
    // The flag is separate from the result because an empty result is an answer too; without it, a
    // keymap with no Compose key would be searched on every call.
    if (!composeKeySearched_) {
        composeKey_ = searchComposeKey();
        composeKeySearched_ = true;
    }
    return composeKey_;
}

std::optional<KeyboardMap::ComposeKey> KeyboardMap::searchComposeKey() const {
    // Shift states form the outer loop so that the preferred state wins over keyboard order: a
    // late key that gives Multi_key unshifted beats an early one that needs Shift.
    for (const ShiftStateModifiers& mods : shiftStates_.reachable) {
        if (!mods.state) {
            continue;
        }
        for (const KeyboardKey& key : keys_) {
            if (key.pressable && mods.symOf(key) == XKB_KEY_Multi_key) {
                return ComposeKey{key.position->scanCode, mods.shiftState};
            }
        }
    }
    return std::nullopt;
}

unsigned KeyboardMap::virtualKeyOfKeyEvent(xkb_keycode_t keycode, xkb_keysym_t keysym) const {
    // Ctrl+Pause: Windows reports it as the Cancel key.
    constexpr unsigned kCancelKey = 0x03;
    // Tested before the key table, which knows only the key code and would answer with the code of
    // the key itself.
    if (keysym == XKB_KEY_Break) {
        return kCancelKey;
    }
    const auto key = std::find_if(keys_.begin(), keys_.end(),
                                  [&](const KeyboardKey& k) { return k.keycode == keycode; });
    if (key != keys_.end()) {
        // A keypad key produces different keysyms with Num Lock on and off, so the keysym decides
        // first; the key's assigned code is the fallback.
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
        return letterVirtualKey(keysym);
    }
    // Digit keysyms equal their ASCII codes, which are also the Windows codes: XKB_KEY_5 is 0x35,
    // returned as it is.
    if (keysym >= XKB_KEY_0 && keysym <= XKB_KEY_9) {
        return keysym;
    }
    return 0;
}

}  // namespace garbolin::linux_backend
