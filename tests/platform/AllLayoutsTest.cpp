// SPDX-License-Identifier: GPL-3.0-or-later
// The truth of the key texts, on every layout and variant of the system's
// keyboard rules: each text is read as a person reads it (modifiers, then a
// key name) and pressed on the keymap itself. A text fails when its keys
// type something else (false), when it names no key (blank), when its name
// belongs to more than one key (shared), or when a key types the character
// and the column gives no text (missing). The key column's texts are asked
// for every byte of the code page; the key search for every other character
// the keys type. The control characters that Backspace, Tab, Enter, Esc
// and Ctrl with Enter, Backspace or a letter key type need a text; their
// keys are pressed as the window's key handling reads them.

#include <gtest/gtest.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>
#include <xkbcommon/xkbcommon.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "KeymapServices.h"
#include "base/KeyRules.h"
#include "base/SystemServices.h"
#include "base/Utf8Encoding.h"
#include "core/InterfaceLanguage.h"
#include "core/KeyColumn.h"
#include "platform/linux/LinuxServices.h"
#include "platform/linux/keymap/DeadKeySequences.h"
#include "platform/linux/locale/CodePage.h"

namespace garbolin::testing {
namespace {

using namespace linux_backend;

constexpr const char* kModel = "pc105";

// A key text as a person reads it: the modifiers held, then the key.
struct ReadKeyText {
    bool shift = false, ctrl = false, alt = false, altGr = false;
    bool numLockOff = false;  // the text says the key needs Num Lock off
    std::string keyName;
};

ReadKeyText read(std::string_view text) {
    ReadKeyText parsed;
    const std::pair<std::string_view, bool ReadKeyText::*> words[] = {
        {"Mayús+ ", &ReadKeyText::shift}, {"Shift+ ", &ReadKeyText::shift},
        {"Ctrl+ ", &ReadKeyText::ctrl},   {"Alt+ ", &ReadKeyText::alt},
        {"AltGr+ ", &ReadKeyText::altGr},
    };
    for (bool found = true; found;) {
        found = false;
        for (const auto& [word, flag] : words) {
            if (text.starts_with(word)) {
                parsed.*flag = true;
                text.remove_prefix(word.size());
                found = true;
            }
        }
    }
    for (const bool spanish : {true, false}) {
        if (const std::string_view suffix = core::kNumLockOffSuffix.pick(spanish);
            text.ends_with(suffix)) {
            parsed.numLockOff = true;
            text.remove_suffix(suffix.size());
        }
    }
    parsed.keyName = text;
    return parsed;
}

class LayoutChecker {
  public:
    LayoutChecker(const LinuxServices& services, bool spanishUi)
        : services_(services),
          spanishUi_(spanishUi),
          keymap_(services.keyboardMap()->keymap()),
          layout_(services.keyboardMap()->layout()),
          keys_(physicalKeys(keymap_)) {
        shiftKey_ = keyWithSym(keymap_, layout_, XKB_KEY_Shift_L);
        controlKey_ = keyWithSym(keymap_, layout_, XKB_KEY_Control_L);
        altKey_ = keyWithSym(keymap_, layout_, XKB_KEY_Alt_L);
        levelThreeKey_ = keyWithSym(keymap_, layout_, XKB_KEY_ISO_Level3_Shift);
        if (const xkb_mod_index_t numLock = xkb_keymap_mod_get_index(keymap_, XKB_MOD_NAME_NUM);
            numLock != XKB_MOD_INVALID) {
            numLockMask_ = xkb_mod_mask_t{1} << numLock;
        }
    }

    // Every fault of the layout, one line each. `codePage` is the services'
    // own: its bytes are asked through the key column.
    std::vector<std::string> faults(const CodePage& codePage, const std::set<char32_t>& alsoAsked) {
        std::set<char32_t> asked = typedCharacters();
        const std::set<char32_t> typed = asked;
        asked.insert(alsoAsked.begin(), alsoAsked.end());
        for (char32_t c = 1; c < 0x20; ++c) {
            asked.insert(c);
        }
        asked.insert(0x7F);
        const std::set<char32_t> needed = neededControlCharacters();
        for (const char32_t c : asked) {
            const bool mustHaveText = typed.contains(c) || needed.contains(c);
            // Code 3 reads "Ctrl+ C" on every layout, by the column's own
            // rule: its key comes from the search like the rest.
            if (const auto byte = codePage.fromUnicode(c); byte && c != 0 && c != 3) {
                check(c, core::keyText(*byte, services_, spanishUi_), mustHaveText);
            } else if (const auto stroke = services_.keyboardMap()->keyForCharacter(c)) {
                const unsigned scanCode = services_.scanCodeOfVirtualKey(stroke->virtualKey);
                check(c,
                      core::modifierPrefix(stroke->shiftState, spanishUi_) +
                          (scanCode ? services_.keyNameOfScanCode(scanCode) : std::string()) +
                          std::string(services_.keyboardMap()->needsNumLockOff(c)
                                          ? core::kNumLockOffSuffix.pick(spanishUi_)
                                          : ""),
                      mustHaveText);
            } else {
                check(c, "", mustHaveText);
            }
        }
        return std::move(faults_);
    }

  private:
    // A state of the active layout with the modifier keys held down.
    XkbStatePtr stateWith(std::initializer_list<xkb_keycode_t> held, bool numLock) const {
        XkbStatePtr state(xkb_state_new(keymap_));
        xkb_state_update_mask(state.get(), 0, 0, numLock ? numLockMask_ : 0, 0, 0, layout_);
        for (const xkb_keycode_t key : held) {
            xkb_state_update_key(state.get(), key, XKB_KEY_DOWN);
        }
        // The held keys' own latches and locks stay with the group we asked.
        xkb_state_update_mask(
            state.get(), xkb_state_serialize_mods(state.get(), XKB_STATE_MODS_DEPRESSED),
            xkb_state_serialize_mods(state.get(), XKB_STATE_MODS_LATCHED),
            xkb_state_serialize_mods(state.get(), XKB_STATE_MODS_LOCKED), 0, 0, layout_);
        return state;
    }

    // What the keys type without a modifier, with Shift, AltGr and
    // Shift+AltGr, and the keypad with Num Lock on: the states that a
    // Windows layout describes; and what the keypad types with Num Lock off
    // at those states, which some layouts give characters of their own.
    std::set<char32_t> typedCharacters() const {
        std::vector<XkbStatePtr> states;
        states.push_back(stateWith({}, false));
        if (shiftKey_ != XKB_KEYCODE_INVALID) {
            states.push_back(stateWith({shiftKey_}, false));
        }
        if (levelThreeKey_ != XKB_KEYCODE_INVALID) {
            states.push_back(stateWith({levelThreeKey_}, false));
            if (shiftKey_ != XKB_KEYCODE_INVALID) {
                states.push_back(stateWith({shiftKey_, levelThreeKey_}, false));
            }
        }
        const XkbStatePtr numLock = stateWith({}, true);
        std::set<char32_t> typed;
        for (const PhysicalKey& key : keys_) {
            const auto add = [&](xkb_state* state) {
                const char32_t c = xkb_state_key_get_utf32(state, key.keycode);
                if (c >= 0x20 && !(c >= 0x7F && c < 0xA0)) {
                    typed.insert(c);
                }
            };
            if (key.key->keypad) {
                add(numLock.get());
            }
            for (const XkbStatePtr& state : states) {
                add(state.get());
            }
        }
        return typed;
    }

    // The control characters that the keyboard's keys type, each of which
    // needs a key text: those of Backspace (with Ctrl, DEL), Tab, Enter
    // (with Ctrl, a line feed) and Esc, and with Ctrl those of the letter
    // keys.
    std::set<char32_t> neededControlCharacters() const {
        std::set<char32_t> needed;
        const auto hasKey = [&](xkb_keysym_t sym) {
            return keyWithSym(keymap_, layout_, sym) != XKB_KEYCODE_INVALID;
        };
        const bool ctrl = controlKey_ != XKB_KEYCODE_INVALID;
        if (hasKey(XKB_KEY_BackSpace)) {
            needed.insert(0x08);
            if (ctrl) {
                needed.insert(0x7F);
            }
        }
        if (hasKey(XKB_KEY_Tab)) {
            needed.insert(0x09);
        }
        if (hasKey(XKB_KEY_Return)) {
            needed.insert(0x0D);
            if (ctrl) {
                needed.insert(0x0A);
            }
        }
        if (hasKey(XKB_KEY_Escape)) {
            needed.insert(0x1B);
        }
        const XkbStatePtr state(xkb_state_new(keymap_));
        xkb_state_update_mask(state.get(), 0, 0, 0, 0, 0, layout_);
        for (const PhysicalKey& key : keys_) {
            const xkb_keysym_t sym = xkb_state_key_get_one_sym(state.get(), key.keycode);
            const unsigned virtualKey =
                services_.keyboardMap()->virtualKeyOfKeyEvent(key.keycode, sym);
            if (ctrl && !isDeadKeysym(sym) && virtualKey >= 'A' && virtualKey <= 'Z') {
                needed.insert(virtualKey - 'A' + 1);
            }
        }
        return needed;
    }

    void fault(char32_t c, const std::string& text, const std::string& what) {
        std::ostringstream line;
        line << "U+" << std::hex << std::uppercase << static_cast<std::uint32_t>(c) << " \""
             << (c >= 0x20 ? utf8Encode(c) : std::string("^") + static_cast<char>(c | 0x40))
             << "\" \"" << text << "\": " << what;
        faults_.push_back(line.str());
    }

    std::vector<const PhysicalKey*> keysNamed(const std::string& name) const {
        std::vector<const PhysicalKey*> named;
        for (const PhysicalKey& key : keys_) {
            if (services_.keyNameOfScanCode(key.key->scanCode) == name) {
                named.push_back(&key);
            }
        }
        return named;
    }

    static bool isBlank(const std::string& name) {
        bool graphic = false;
        std::size_t i = 0;
        while (i < name.size()) {
            UChar32 cp = 0;
            U8_NEXT(name.data(), i, static_cast<std::int32_t>(name.size()), cp);
            graphic = graphic || (cp > 0 && u_isgraph(cp));
        }
        return !graphic;
    }

    void check(char32_t c, const std::string& text, bool typed) {
        if (text.empty()) {
            if (typed) {
                fault(c, "", "missing");
            }
            return;
        }
        const ReadKeyText keys = read(text);
        if (isBlank(keys.keyName)) {
            fault(c, text, "blank");
            return;
        }
        const std::vector<const PhysicalKey*> named = keysNamed(keys.keyName);
        if (named.empty()) {
            fault(c, text, "no key has the name");
            return;
        }
        if (named.size() > 1) {
            fault(c, text, "shared by " + std::to_string(named.size()) + " keys");
        }
        std::vector<xkb_keycode_t> held;
        const auto hold = [&](bool wanted, xkb_keycode_t key) {
            if (wanted) {
                held.push_back(key);
            }
        };
        hold(keys.shift, shiftKey_);
        hold(keys.altGr, levelThreeKey_);
        hold(keys.ctrl, controlKey_);
        hold(keys.alt, altKey_);
        if (std::find(held.begin(), held.end(), XKB_KEYCODE_INVALID) != held.end()) {
            fault(c, text, "no key for a modifier");
            return;
        }
        for (const PhysicalKey* key : named) {
            // The keypad with Num Lock on, unless the text says off.
            const auto press = [&](bool numLock) {
                XkbStatePtr state(xkb_state_new(keymap_));
                xkb_state_update_mask(state.get(), 0, 0, numLock ? numLockMask_ : 0, 0, 0, layout_);
                for (const xkb_keycode_t modifier : held) {
                    xkb_state_update_key(state.get(), modifier, XKB_KEY_DOWN);
                }
                return state;
            };
            XkbStatePtr state = press(key->key->keypad && !keys.numLockOff);
            // What the window's key handling makes of the press: the key
            // code's own character where the code decides it.
            const xkb_keysym_t sym = xkb_state_key_get_one_sym(state.get(), key->keycode);
            char32_t produced = xkb_state_key_get_utf32(state.get(), key->keycode);
            const unsigned shiftState = (keys.shift ? kShiftBit : 0) | (keys.ctrl ? kCtrlBit : 0) |
                                        (keys.alt ? kAltBit : 0) | (keys.altGr ? kAltGrState : 0);
            if (!isDeadKeysym(sym)) {
                produced = characterOfKeyCode(
                               services_.keyboardMap()->virtualKeyOfKeyEvent(key->keycode, sym),
                               shiftState)
                               .value_or(produced);
            }
            if (produced != c) {
                std::ostringstream what;
                what << "false: key " << key->key->xkbName << " types U+" << std::hex
                     << std::uppercase << static_cast<std::uint32_t>(produced);
                fault(c, text, what.str());
            }
        }
    }

    const LinuxServices& services_;
    bool spanishUi_;
    xkb_keymap* keymap_;
    xkb_layout_index_t layout_;
    std::vector<PhysicalKey> keys_;
    xkb_keycode_t shiftKey_ = XKB_KEYCODE_INVALID;
    xkb_keycode_t controlKey_ = XKB_KEYCODE_INVALID;
    xkb_keycode_t altKey_ = XKB_KEYCODE_INVALID;
    xkb_keycode_t levelThreeKey_ = XKB_KEYCODE_INVALID;
    xkb_mod_mask_t numLockMask_ = 0;
    std::vector<std::string> faults_;
};

TEST(AllLayouts, TheRulesListManyLayouts) {
    EXPECT_GT(listedLayouts().size(), 500U) << kRulesList;
}

class AllLayouts : public ::testing::TestWithParam<Layout> {};

TEST_P(AllLayouts, EveryKeyTextIsTrue) {
    const Layout& layout = GetParam();
    auto keyboard = keyboardFromNames({"evdev", kModel, layout.layout, layout.variant, ""});
    if (!keyboard) {
        // setxkbmap turns down the same layouts; nobody can set them.
        GTEST_SKIP() << describe(layout) << " does not compile";
    }
    const LinuxServices services(std::move(keyboard),
                                 fixedEnvironment({{"LANG", "C.UTF-8"}, {"PATH", "/nonexistent"}}));
    ASSERT_NE(services.keyboardMap(), nullptr);
    const bool spanishUi = core::chooseInterfaceLanguage(services).spanishUi;

    // Besides what the keys type: every character the search found a key
    // for, and the code page of the layout's language, so that a key found
    // for a character no key types shows too.
    const CodePage codePage(ansiCodePageOfLanguage(services.keyboardLayout() & 0xFFFF));
    std::set<char32_t> alsoAsked;
    for (unsigned byte = 0; byte < 256; ++byte) {
        alsoAsked.insert(codePage.toUnicode(static_cast<std::uint8_t>(byte)));
    }
    for (const char32_t c : services.keyboardMap()->characters()) {
        alsoAsked.insert(c);
    }
    const std::vector<std::string> faults =
        LayoutChecker(services, spanishUi).faults(CodePage(services.ansiCodePage()), alsoAsked);

    std::string report;
    for (const std::string& f : faults) {
        report += "\n  " + f;
    }
    EXPECT_TRUE(faults.empty()) << describe(layout) << ": " << faults.size() << " faults" << report;
}

std::string testName(const ::testing::TestParamInfo<Layout>& info) {
    return std::to_string(info.index) + "_" + testNameOf(info.param);
}

INSTANTIATE_TEST_SUITE_P(Rules, AllLayouts, ::testing::ValuesIn(listedLayouts()), testName);

}  // namespace
}  // namespace garbolin::testing
