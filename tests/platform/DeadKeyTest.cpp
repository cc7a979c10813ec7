// SPDX-License-Identifier: GPL-3.0-or-later
// Dead-key sequences on real keymaps and the locale's compose table: the
// texts, their truth (pressed through an xkb state and a compose state, each
// sequence types its character), and that no character a dead key and one
// further key compose is left with an empty cell.

#include <gtest/gtest.h>
#include <xkbcommon/xkbcommon-compose.h>
#include <xkbcommon/xkbcommon.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string_view>

#include "KeymapServices.h"
#include "base/Utf8Encoding.h"
#include "core/DeadKeyColumn.h"
#include "core/InterfaceLanguage.h"
#include "core/KeyColumn.h"
#include "core/TableGeometry.h"
#include "core/TableRows.h"
#include "platform/linux/keymap/ComposeSequences.h"
#include "platform/linux/keymap/DeadKeySequences.h"
#include "platform/linux/locale/CodePage.h"
#include "platform/linux/session/KeyboardSource.h"

namespace garbolin::testing {
namespace {

using linux_backend::LinuxServices;

// One character to look up on one layout. The code is a byte of the services' code page, such as
// 0xE1 for á, and the expected text is in the interface language chosen for that layout.
struct SequenceCase {
    Layout layout;
    std::uint8_t code;
    std::string_view expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SequenceCase. The code is widened to int because a std::uint8_t would be streamed as a raw
// character.
void PrintTo(const SequenceCase& c, std::ostream* out) {
    *out << describe(c.layout) << " code " << int{c.code};
}

class DeadKeyText : public ::testing::TestWithParam<SequenceCase> {};

// The interface language comes from the same services as the sequence, so the expected texts
// depend on it: the Spanish and Latin American cases say "Mayús+" and "ESPACIO" where the others
// say "Shift+" and "Space".
TEST_P(DeadKeyText, NamesTheDeadKeyAndTheSecondKey) {
    const SequenceCase& c = GetParam();
    const auto services = servicesForLayout(c.layout.layout, c.layout.variant);
    const bool spanishUi = core::chooseInterfaceLanguage(*services).spanishUi;
    EXPECT_EQ(core::deadKeySequenceText(c.code, *services, spanishUi), c.expected)
        << describe(c.layout) << " code " << int{c.code};
}

// kTruthLayouts further down copies these objects. Objects of one file are initialized in the
// order of their definitions, so these have to stay above it.
const Layout kEs{"es", ""}, kFr{"fr", ""}, kDe{"de", ""}, kUsIntl{"us", "intl"}, kPt{"pt", ""},
    kLatam{"latam", ""}, kBr{"br", ""};

// Each key of a sequence carries its own modifier. On French, 0xCA (Ê) is "^, Shift+ E", a plain
// dead key and a shifted letter, while 0xE4 (ä) is "Shift+ ^, A", the other way round.
INSTANTIATE_TEST_SUITE_P(
    Layouts, DeadKeyText,
    ::testing::Values(
        // á Á â ü ^ à ´ on Spanish; ´ twice is what the desktop composes, and
        // its key comes before the space bar.
        SequenceCase{kEs, 0xE1, "´, A"}, SequenceCase{kEs, 0xC1, "´, Mayús+ A"},
        SequenceCase{kEs, 0xE2, "Mayús+ `, A"}, SequenceCase{kEs, 0xFC, "Mayús+ ´, U"},
        SequenceCase{kEs, '^', "Mayús+ `, ESPACIO"}, SequenceCase{kEs, 0xE0, "`, A"},
        SequenceCase{kEs, 0xB4, "´, ´"}, SequenceCase{kFr, 0xE2, "^, A"},
        SequenceCase{kFr, 0xE4, "Shift+ ^, A"}, SequenceCase{kFr, 0xFF, "Shift+ ^, Y"},
        SequenceCase{kFr, 0xCA, "^, Shift+ E"},
        // The main block before the keypad: ³ with the 3 of the digits row
        // (Shift on French), not the keypad's 3 that needs Num Lock.
        SequenceCase{kFr, 0xB3, "^, Shift+ \""}, SequenceCase{kDe, 0xE9, "´, E"},
        SequenceCase{kDe, 0xE8, "Shift+ ´, E"}, SequenceCase{kDe, 0xF4, "^, O"},
        SequenceCase{kDe, '`', "Shift+ ´, Space"}, SequenceCase{kUsIntl, 0xE0, "`, A"},
        SequenceCase{kUsIntl, 0xE3, "Shift+ `, A"}, SequenceCase{kUsIntl, 0xE2, "Shift+ 6, A"},
        SequenceCase{kUsIntl, 0xEB, "Shift+ ´, E"}, SequenceCase{kPt, 0xE3, "~, A"},
        SequenceCase{kPt, 0xF1, "~, N"}, SequenceCase{kPt, 0xE9, "´, E"},
        SequenceCase{kPt, 0xE0, "Shift+ ´, A"}, SequenceCase{kLatam, 0xE9, "´, E"},
        SequenceCase{kLatam, 0xFC, "Mayús+ ´, U"}, SequenceCase{kLatam, 0xE2, "AltGr+ {, A"},
        SequenceCase{kLatam, '^', "AltGr+ {, ESPACIO"}, SequenceCase{kBr, 0xE3, "~, A"},
        SequenceCase{kBr, 0xE2, "Shift+ ~, A"}, SequenceCase{kBr, 0xE9, "´, E"},
        SequenceCase{kBr, 0xFC, "Shift+ 6, U"}),
    [](const auto& info) {
        // The code is written in decimal, so 0xE1 ends in "_225". GoogleTest requires unique names
        // within a suite, so a layout and code pair may be listed once.
        return testNameOf(info.param.layout) + "_" + std::to_string(info.param.code);
    });

// An unknown locale still has to yield a table. The locale's name is taken from LC_CTYPE before
// LANG, and is "C" when neither is set.
TEST(DeadKeySequences, FallBackToTheCLocaleTable) {
    const XkbContextPtr context(xkb_context_new(XKB_CONTEXT_NO_FLAGS));
    EXPECT_NE(linux_backend::loadComposeTable(context.get(), "xx_NOWHERE.UTF-8"), nullptr);
    EXPECT_EQ(linux_backend::composeLocale(fixedEnvironment({})), "C");
    EXPECT_EQ(linux_backend::composeLocale(
                  fixedEnvironment({{"LANG", "es_ES.UTF-8"}, {"LC_CTYPE", "fr_FR.UTF-8"}})),
              "fr_FR.UTF-8");
}

// --- The truth test -------------------------------------------------------

const Layout kTruthLayouts[] = {kEs, kFr, kDe, kUsIntl, kPt, kLatam, kBr, {"it", ""}};

// Plain, Shift, AltGr and both. The loops below take a state above kShiftBit to need AltGr, which
// holds as long as kAltGrState is numerically greater than kShiftBit.
constexpr std::array<unsigned, 4> kShiftStates = {0, kShiftBit, kAltGrState,
                                                  kShiftBit | kAltGrState};

// Presses keys on an xkb state the way a hand does: modifier keys down, the
// key down and up, modifier keys up.
class Keyboard {
  public:
    // The keymap and layout come from the services' own keyboard map, so a sequence is pressed on
    // the very keymap it was derived from.
    explicit Keyboard(const LinuxServices& services)
        : keymap_(services.keyboardMap()->keymap()),
          layout_(services.keyboardMap()->layout()),
          state_(xkb_state_new(keymap_)) {
        // Num Lock on, as the key search takes it: the keypad types digits.
        const xkb_mod_index_t numLock = xkb_keymap_mod_get_index(keymap_, XKB_MOD_NAME_NUM);
        // The fourth argument holds the locked modifiers and the last one the locked layout. The
        // modifier index becomes a bit, so index 4 gives mask 0x10. A keymap without Num Lock gets
        // 0, because shifting by XKB_MOD_INVALID would be undefined.
        xkb_state_update_mask(state_.get(), 0, 0,
                              numLock == XKB_MOD_INVALID ? 0 : xkb_mod_mask_t{1} << numLock, 0, 0,
                              layout_);
        // The modifier keys are looked up by keysym because their place depends on the keymap. An
        // altGr_ equal to XKB_KEYCODE_INVALID is what hasAltGr() reports as no AltGr key.
        shift_ = keyWithSym(keymap_, layout_, XKB_KEY_Shift_L);
        altGr_ = keyWithSym(keymap_, layout_, XKB_KEY_ISO_Level3_Shift);
        for (const PhysicalKey& key : physicalKeys(keymap_)) {
            // If two keys share a scan code, emplace keeps the first keycode for the lookup, while
            // keys_ below still receives both.
            keycodeOfScanCode_.emplace(key.key->scanCode, key.keycode);
            keys_.push_back(key.keycode);
        }
    }

    const std::vector<xkb_keycode_t>& keys() const { return keys_; }
    // Gives XKB_KEYCODE_INVALID for a scan code that no physical key of the keymap has. The tests
    // assert on that before they press the key.
    xkb_keycode_t keyOfScanCode(unsigned scanCode) const {
        const auto found = keycodeOfScanCode_.find(scanCode);
        return found == keycodeOfScanCode_.end() ? XKB_KEYCODE_INVALID : found->second;
    }

    // The keysym the key gives at the shift state.
    xkb_keysym_t press(xkb_keycode_t key, unsigned shiftState) {
        // Remembers which modifiers went down, so that the same ones are released at the end. For
        // a state with AltGr the caller checks hasAltGr() first, since altGr_ is pushed here
        // without a test.
        std::vector<xkb_keycode_t> held;
        if ((shiftState & kShiftBit) != 0) {
            held.push_back(shift_);
        }
        if ((shiftState & kAltGrState) != 0) {
            held.push_back(altGr_);
        }
        for (const xkb_keycode_t modifier : held) {
            xkb_state_update_key(state_.get(), modifier, XKB_KEY_DOWN);
        }
        xkb_state_update_key(state_.get(), key, XKB_KEY_DOWN);
        // The keysym has to be read while the modifiers are still down, because they select the
        // level of the key.
        const xkb_keysym_t sym = xkb_state_key_get_one_sym(state_.get(), key);
        xkb_state_update_key(state_.get(), key, XKB_KEY_UP);
        // Without these releases the modifiers would stay held and change what the next press
        // gives.
        for (const xkb_keycode_t modifier : held) {
            xkb_state_update_key(state_.get(), modifier, XKB_KEY_UP);
        }
        return sym;
    }

    bool hasAltGr() const { return altGr_ != XKB_KEYCODE_INVALID; }

  private:
    // Has to be declared before state_, whose initializer reads it: members are initialized in the
    // order of their declaration, not in that of the initializer list.
    xkb_keymap* keymap_;
    xkb_layout_index_t layout_;
    XkbStatePtr state_;
    xkb_keycode_t shift_ = XKB_KEYCODE_INVALID;
    xkb_keycode_t altGr_ = XKB_KEYCODE_INVALID;
    std::map<unsigned, xkb_keycode_t> keycodeOfScanCode_;
    std::vector<xkb_keycode_t> keys_;
};

// Whether a keysym begins a sequence of the compose table: what a dead key
// is to the desktop.
bool startsSequence(xkb_compose_table* table, xkb_keysym_t sym) {
    // A new state for each question, so that no keysym fed earlier can be part of the answer.
    const linux_backend::XkbComposeStatePtr state(
        xkb_compose_state_new(table, XKB_COMPOSE_STATE_NO_FLAGS));
    xkb_compose_state_feed(state.get(), sym);
    // COMPOSING means that the table has a sequence which starts with this keysym and needs more.
    // An ordinary letter that begins no sequence leaves the status at NOTHING.
    return xkb_compose_state_get_status(state.get()) == XKB_COMPOSE_COMPOSING;
}

// The character the compose state gives for two keysyms, 0 for none or
// more than one.
char32_t compose(xkb_compose_table* table, xkb_keysym_t first, xkb_keysym_t second) {
    const linux_backend::XkbComposeStatePtr state(
        xkb_compose_state_new(table, XKB_COMPOSE_STATE_NO_FLAGS));
    xkb_compose_state_feed(state.get(), first);
    xkb_compose_state_feed(state.get(), second);
    // Rejects pairs that are cancelled, that begin nothing, or that are the start of a longer
    // sequence still waiting for a key.
    if (xkb_compose_state_get_status(state.get()) != XKB_COMPOSE_COMPOSED) {
        return 0;
    }
    char text[16];
    const int length = xkb_compose_state_get_utf8(state.get(), text, sizeof text);
    // A table entry can carry a string as well as a keysym, and the result counts when both name
    // the same single character. For á the keysym gives U+00E1, whose UTF-8 form C3 A1 has to
    // equal the text. A keysym without a character converts to 0 and is rejected.
    const xkb_keysym_t sym = xkb_compose_state_get_one_sym(state.get());
    const char32_t c = xkb_keysym_to_utf32(sym);
    return c != 0 && length > 0 &&
                   utf8Encode(c) == std::string(text, static_cast<std::size_t>(length))
               ? c
               : 0;
}

class DeadKeyTruth : public ::testing::TestWithParam<Layout> {};

// Checks both directions: what the services claim is pressed and composed, then all pairs of keys
// are composed to find characters the services failed to mention.
TEST_P(DeadKeyTruth, EverySequenceTypesItsCharacterAndNoneIsMissing) {
    const auto services = servicesForLayout(GetParam().layout, GetParam().variant);
    const bool spanishUi = core::chooseInterfaceLanguage(*services).spanishUi;
    const linux_backend::CodePage codePage(services->ansiCodePage());
    const XkbContextPtr context(xkb_context_new(XKB_CONTEXT_NO_FLAGS));
    // The same locale's table judges all the layouts, so a layout changes which keysyms can be
    // pressed but not what they compose to.
    const linux_backend::XkbComposeTablePtr table =
        linux_backend::loadComposeTable(context.get(), "es_ES.UTF-8");
    ASSERT_NE(table, nullptr);
    Keyboard keyboard(*services);

    // Each sequence the services give, pressed.
    int shown = 0;
    // The counter is wider than a byte because a std::uint8_t could not reach 256 and the loop
    // would not end. Codes below 32 are control characters.
    for (unsigned code = 32; code < 256; ++code) {
        const auto byte = static_cast<std::uint8_t>(code);
        const auto sequence = services->deadKeySequence(byte);
        if (!sequence) {
            continue;
        }
        SCOPED_TRACE(describe(GetParam()) + " code " + std::to_string(code) + " \"" +
                     core::deadKeySequenceText(byte, *services, spanishUi) + "\"");
        // The services name keys by virtual key and xkb by keycode, so the scan code is the
        // bridge: virtual key to scan code to keycode.
        const xkb_keycode_t dead =
            keyboard.keyOfScanCode(services->scanCodeOfVirtualKey(sequence->deadKey.virtualKey));
        const xkb_keycode_t second =
            keyboard.keyOfScanCode(services->scanCodeOfVirtualKey(sequence->secondKey.virtualKey));
        ASSERT_NE(dead, XKB_KEYCODE_INVALID);
        ASSERT_NE(second, XKB_KEYCODE_INVALID);
        // Each key is pressed at its own shift state and released before the next, so a Shift on
        // the dead key does not reach the second key.
        const xkb_keysym_t deadSym = keyboard.press(dead, sequence->deadKey.shiftState);
        const xkb_keysym_t secondSym = keyboard.press(second, sequence->secondKey.shiftState);
        EXPECT_TRUE(startsSequence(table.get(), deadSym));
        // For á on Spanish, the keysyms of ´ and A have to compose to U+00E1, the character of
        // byte 0xE1. A failed composition gives 0. Both sides are cast so that they are compared
        // and printed as numbers.
        EXPECT_EQ(static_cast<std::uint32_t>(compose(table.get(), deadSym, secondSym)),
                  static_cast<std::uint32_t>(codePage.toUnicode(byte)));
        ++shown;
    }
    // Keeps the loop above from passing without having checked anything, as it would if the
    // services gave no sequences.
    EXPECT_GT(shown, 10);

    // Every pair of keys a hand can press, composed: no character of the
    // code page that a pair types is left with an empty cell.
    std::set<char32_t> composable;
    // Four nested loops try each dead key and state with each second key and state. Leaving early
    // when the first keysym begins no sequence spares the two inner loops for most first keys.
    for (const xkb_keycode_t dead : keyboard.keys()) {
        for (const unsigned deadState : kShiftStates) {
            if (deadState > kShiftBit && !keyboard.hasAltGr()) {
                continue;
            }
            const xkb_keysym_t deadSym = keyboard.press(dead, deadState);
            if (!startsSequence(table.get(), deadSym)) {
                continue;
            }
            for (const xkb_keycode_t second : keyboard.keys()) {
                for (const unsigned secondState : kShiftStates) {
                    if (secondState > kShiftBit && !keyboard.hasAltGr()) {
                        continue;
                    }
                    const char32_t c =
                        compose(table.get(), deadSym, keyboard.press(second, secondState));
                    // Drops the 0 that compose returns for a failed pair, together with control
                    // characters.
                    if (c >= 0x20) {
                        composable.insert(c);
                    }
                }
            }
        }
    }
    for (const char32_t c : composable) {
        const auto byte = codePage.fromUnicode(c);
        // A character outside the code page has no cell, and one with a key of its own is already
        // served. What remains has to have a dead-key text.
        if (byte && core::keyText(*byte, *services, spanishUi).empty()) {
            EXPECT_FALSE(core::deadKeySequenceText(*byte, *services, spanishUi).empty())
                << describe(GetParam()) << " U+" << std::hex << static_cast<std::uint32_t>(c);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, DeadKeyTruth, ::testing::ValuesIn(kTruthLayouts),
                         [](const auto& info) { return testNameOf(info.param); });

// --- The Compose key -------------------------------------------------------

// The services of a layout compiled with the Compose key on the right Alt.
std::unique_ptr<LinuxServices> servicesWithComposeKey(const std::string& layout) {
    // The names are rules, model, layout, variant and options, in that order. The option
    // compose:ralt is what puts Multi_key on the right Alt key.
    auto keyboard = linux_backend::keyboardFromNames({"", "pc105", layout, "", "compose:ralt"});
    EXPECT_TRUE(keyboard.has_value()) << layout;
    // The environment is fixed so that the machine's own settings do not matter. LANG names the
    // locale whose table the test loads to judge the sequences, and the two have to stay the same.
    return std::make_unique<LinuxServices>(
        std::move(keyboard), fixedEnvironment({{"LANG", "en_US.UTF-8"},
                                               {"PATH", "/nonexistent"},
                                               {"XLOCALEDIR", GARBOLIN_TEST_LOCALE}}));
}

// What a compose state makes of the keysyms, or 0 while it composes or
// when the sequence types nothing (or more than one character).
struct Composed {
    xkb_compose_status status = XKB_COMPOSE_NOTHING;
    char32_t character = 0;
};
// Unlike compose(), this takes any number of keysyms and returns the status too, so that a caller
// can tell an unfinished sequence from a dead end. A keysym fed after a finished sequence starts a
// new one, so the result describes the last sequence begun.
Composed composeAll(xkb_compose_table* table, const std::vector<xkb_keysym_t>& keysyms) {
    const linux_backend::XkbComposeStatePtr state(
        xkb_compose_state_new(table, XKB_COMPOSE_STATE_NO_FLAGS));
    for (const xkb_keysym_t keysym : keysyms) {
        xkb_compose_state_feed(state.get(), keysym);
    }
    const xkb_compose_status status = xkb_compose_state_get_status(state.get());
    return {status, status == XKB_COMPOSE_COMPOSED ? linux_backend::composedCharacter(state.get())
                                                   : char32_t{0}};
}

class ComposeKeyTruth : public ::testing::TestWithParam<const char*> {};

// The pressing half mirrors DeadKeyTruth. The search half covers longer sequences and also
// compares their lengths.
TEST_P(ComposeKeyTruth, EverySequenceTypesItsCharacterAndNoneIsMissing) {
    const auto services = servicesWithComposeKey(GetParam());
    const linux_backend::CodePage codePage(services->ansiCodePage());
    const XkbContextPtr context(xkb_context_new(XKB_CONTEXT_NO_FLAGS));
    const linux_backend::XkbComposeTablePtr table =
        linux_backend::loadComposeTable(context.get(), "en_US.UTF-8");
    ASSERT_NE(table, nullptr);
    const auto composeKey = services->keyboardMap()->composeKey();
    ASSERT_TRUE(composeKey.has_value());
    Keyboard keyboard(*services);
    const xkb_keycode_t composeKeycode = keyboard.keyOfScanCode(composeKey->scanCode);
    ASSERT_NE(composeKeycode, XKB_KEYCODE_INVALID);
    // Confirms that the key the services call the Compose key really gives Multi_key here;
    // otherwise the sequences below would fail for a reason that is hard to see.
    ASSERT_EQ(keyboard.press(composeKeycode, composeKey->shiftState), XKB_KEY_Multi_key);

    // Each sequence the services give, pressed.
    int shown = 0;
    for (unsigned code = 32; code < 256; ++code) {
        const auto byte = static_cast<std::uint8_t>(code);
        const auto sequence = services->composeSequence(byte);
        if (!sequence) {
            continue;
        }
        SCOPED_TRACE(std::string(GetParam()) + " code " + std::to_string(code) + " \"" +
                     core::composeSequenceText(byte, *services, false) + "\"");
        EXPECT_EQ(sequence->composeKeyName, "Right Alt");
        // The limit counts the keys after the Compose key, which is kept apart from
        // sequence->keys.
        ASSERT_LE(sequence->keys.size(), linux_backend::ComposeSequences::kMaxKeys);
        // The braces make a list of one keysym, the Compose key's. Parentheses would take the
        // value as a length.
        std::vector<xkb_keysym_t> keysyms{keyboard.press(composeKeycode, 0)};
        for (const KeyStroke& key : sequence->keys) {
            const xkb_keycode_t keycode =
                keyboard.keyOfScanCode(services->scanCodeOfVirtualKey(key.virtualKey));
            ASSERT_NE(keycode, XKB_KEYCODE_INVALID);
            keysyms.push_back(keyboard.press(keycode, key.shiftState));
        }
        const Composed composed = composeAll(table.get(), keysyms);
        EXPECT_EQ(composed.status, XKB_COMPOSE_COMPOSED);
        EXPECT_EQ(static_cast<std::uint32_t>(composed.character),
                  static_cast<std::uint32_t>(codePage.toUnicode(byte)));
        ++shown;
    }
    EXPECT_GT(shown, 50);

    // Every sequence of up to three keys a hand can press after the Compose
    // key: what it types has a cell that names a way to type it, and no
    // shorter sequence types it than the one shown.
    std::vector<xkb_keysym_t> typed;  // what the keys type, once each
    for (const xkb_keycode_t key : keyboard.keys()) {
        for (const unsigned state : kShiftStates) {
            if (state > kShiftBit && !keyboard.hasAltGr()) {
                continue;
            }
            const xkb_keysym_t keysym = keyboard.press(key, state);
            // Modifier keysyms are left out because a compose state ignores them: it would still
            // report COMPOSING after one, and the sequence would look one key longer than it is.
            // Duplicates are dropped because each one would multiply the search below. Dead keys
            // stay in, as they can be part of a Compose sequence.
            if (keysym != XKB_KEY_NoSymbol && keysym != XKB_KEY_Multi_key &&
                std::find(typed.begin(), typed.end(), keysym) == typed.end() &&
                !(keysym >= XKB_KEY_Shift_L && keysym <= XKB_KEY_Hyper_R) &&
                !(keysym >= XKB_KEY_ISO_Lock && keysym <= XKB_KEY_ISO_Last_Group_Lock)) {
                typed.push_back(keysym);
            }
        }
    }
    // Searches breadth first: each round extends the unfinished prefixes by one key. For ©,
    // Multi_key and "o" are still composing after round 1 and are kept, and "c" completes them in
    // round 2, so the shortest length is 2.
    std::map<char32_t, std::size_t> shortest;
    std::vector<std::vector<xkb_keysym_t>> prefixes{{XKB_KEY_Multi_key}};
    for (std::size_t length = 1; length <= linux_backend::ComposeSequences::kMaxKeys; ++length) {
        std::vector<std::vector<xkb_keysym_t>> continued;
        for (const auto& prefix : prefixes) {
            for (const xkb_keysym_t keysym : typed) {
                std::vector<xkb_keysym_t> sequence = prefix;
                sequence.push_back(keysym);
                const Composed composed = composeAll(table.get(), sequence);
                if (composed.status == XKB_COMPOSE_COMPOSING) {
                    continued.push_back(std::move(sequence));
                } else if (composed.character >= 0x20) {
                    // Lengths are tried in ascending order and try_emplace keeps an existing
                    // entry, so the first length stored for a character is the smallest.
                    shortest.try_emplace(composed.character, length);
                }
            }
        }
        // Finished and cancelled sequences are not carried over, which keeps the next round to
        // prefixes that can still lead somewhere.
        prefixes = std::move(continued);
    }
    for (const auto& [c, length] : shortest) {
        const auto byte = codePage.fromUnicode(c);
        // A character with a key or a dead-key sequence is skipped, since the Compose sequence is
        // the last choice for a cell.
        if (!byte || !core::keyText(*byte, *services, false).empty() ||
            !core::deadKeySequenceText(*byte, *services, false).empty()) {
            continue;
        }
        const auto sequence = services->composeSequence(*byte);
        // Has to be a fatal check, because the next statement reads the sequence.
        ASSERT_TRUE(sequence.has_value())
            << GetParam() << " U+" << std::hex << static_cast<std::uint32_t>(c);
        // Equality works both ways: a longer sequence means that the services missed a shorter
        // one, and a shorter one means that they claim something the search could not type.
        EXPECT_EQ(sequence->keys.size(), length)
            << GetParam() << " U+" << std::hex << static_cast<std::uint32_t>(c);
    }
}

// No name function is given, so GoogleTest numbers these tests from 0 in the order of the list.
INSTANTIATE_TEST_SUITE_P(Layouts, ComposeKeyTruth, ::testing::Values("us", "de", "gb"));

// The cell shows a Compose key sequence only where no key and no dead key
// types the character; without a Compose key there is none.
TEST(ComposeKey, OnlyForCharactersNothingElseTypes) {
    const auto withCompose = servicesWithComposeKey("us");
    // The plain rows are built first and the sequences are added to them. A row's index is the
    // character code, so rows['a'] is row 97.
    const std::vector<core::TableRow> rows =
        core::withDeadKeySequences(core::buildTableRows(*withCompose, false), *withCompose, false);
    EXPECT_EQ(rows['a'][core::kKeyColumn], "A");
    // The apostrophe is an ordinary key on the plain US layout, so é cannot be typed with a dead
    // key there and its cell falls to the Compose key.
    EXPECT_EQ(rows[0xE9][core::kKeyColumn], "Right Alt, ', E");  // é
    EXPECT_EQ(rows[0xA9][core::kKeyColumn], "Right Alt, O, C");  // ©

    // The same layout and locale name without the compose option, so the missing sequence is due
    // to the missing key.
    const auto plain = servicesForLayout("us", "", "en_US.UTF-8");
    EXPECT_FALSE(plain->keyboardMap()->composeKey().has_value());
    EXPECT_EQ(plain->composeSequence(0xE9), std::nullopt);
}

}  // namespace
}  // namespace garbolin::testing
