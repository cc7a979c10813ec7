// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A scripted SystemServices for tests: every answer is a public field that a
// test sets. The defaults describe a Western system with a US layout, a
// 1252 code page, Control Panel and a few fonts.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/NativeKeyInput.h"
#include "base/SystemServices.h"

namespace garbolin::testing {

class FakeServices : public SystemServices {
  public:
    std::uint32_t layoutHandle = 0x04090409;
    // The layout handle that refreshActiveLayout finds, once; nothing: no
    // change.
    std::optional<std::uint32_t> layoutAtFocus;
    // How many questions refreshActiveLayout answers with no change before
    // it finds layoutAtFocus (XWayland learns the group late).
    int unchangedRefreshes = 0;
    bool layoutNameSucceeds = true;
    // Key-scan results by ANSI byte; a byte not listed gives -1.
    std::map<std::uint8_t, std::int16_t> keyScans;
    // Scan codes by virtual key; a key not listed gives 0.
    std::map<unsigned, unsigned> scanCodes;
    // Key names by scan code; a code not listed gives no name.
    std::map<unsigned, std::string> keyNames;
    int keyboardTypeValue = 4;
    int functionKeyClass = 4;
    std::uint16_t systemLanguage = 0x0409;
    // Display names by locale id; an id not listed is not known.
    std::map<std::uint32_t, std::string> localeNames = {
        {0x0409, "English (United States)"},
        {0x0C0A, "Spanish (Spain)"},
        {0x080A, "Spanish (Mexico)"},
    };
    bool settingsAvailable = true;
    // What each launch returns, in order; missing entries give 2 (failure).
    std::vector<std::intptr_t> launchResults = {42};
    std::vector<std::string> launches;  // the parameters of each launch
    std::vector<FontFamily> fonts = {
        {"Arial", kTrueTypeFontType},
        {"Courier", kRasterFontType},
        {"DejaVu Sans", kTrueTypeFontType},
    };
    // What nativeKeyInput hands out; null: none.
    std::shared_ptr<NativeKeyInput> keyInput;
    // Virtual keys by native virtual key; a key not listed maps to itself.
    std::map<std::uint32_t, unsigned> nativeKeys;
    // Dead-key sequences by ANSI byte; a byte not listed has none.
    std::map<std::uint8_t, DeadKeySequence> deadKeySequences;
    // Compose key sequences by ANSI byte; a byte not listed has none.
    std::map<std::uint8_t, ComposeSequence> composeSequences;
    // Characters by ANSI byte where the scripted code page is not 1252's.
    std::map<std::uint8_t, char32_t> pageCharacters;
    // Unicode names by character; a character not listed has none.
    std::map<char32_t, std::string> characterNames = {
        {U'A', "LATIN CAPITAL LETTER A"},
        {U'&', "AMPERSAND"},
        {U' ', "SPACE"},
        {U'\u00A0', "NO-BREAK SPACE"},
        {U'\u00E1', "LATIN SMALL LETTER A WITH ACUTE"},
        {U'\u20AC', "EURO SIGN"},
    };

    // Scripts a key: the character `ansi` is typed by virtual key `vk` with
    // shift state `shift`, on a key with scan code `scan` named `name`.
    void addKey(std::uint8_t ansi, unsigned vk, unsigned shift, unsigned scan,
                const std::string& name) {
        keyScans[ansi] = static_cast<std::int16_t>((shift << 8) | vk);
        scanCodes[vk] = scan;
        keyNames[scan] = name;
    }
    // Scripts a key that types nothing by itself (a dead key): virtual key
    // `vk` on the key with scan code `scan` named `name`.
    void addSilentKey(unsigned vk, unsigned scan, const std::string& name) {
        scanCodes[vk] = scan;
        keyNames[scan] = name;
    }

    std::uint32_t keyboardLayout() const override { return layoutHandle; }
    std::optional<std::string> keyboardLayoutName() const override;
    std::int16_t vkKeyScan(std::uint8_t ansiCharacter) const override;
    unsigned scanCodeOfVirtualKey(unsigned virtualKey) const override;
    std::string keyNameOfScanCode(unsigned scanCode) const override;
    int keyboardType(int typeIndex) const override;
    std::uint16_t systemDefaultLanguageId() const override { return systemLanguage; }
    std::optional<std::string> localeDisplayName(std::uint32_t localeId) const override;
    unsigned ansiCodePage() const override { return 1252; }
    std::string ansiToUtf8(std::uint8_t byte) const override;
    std::optional<std::uint8_t> unicodeToAnsi(char32_t character) const override;
    bool keyboardSettingsAvailable() const override { return settingsAvailable; }
    std::intptr_t launchKeyboardSettings(const std::string& parameters) override;
    std::vector<FontFamily> fontFamilies() const override { return fonts; }
    unsigned virtualKeyOfKeyEvent(std::uint32_t nativeScanCode,
                                  std::uint32_t nativeVirtualKey) const override;
    std::optional<DeadKeySequence> deadKeySequence(std::uint8_t ansiCharacter) const override;
    std::optional<ComposeSequence> composeSequence(std::uint8_t ansiCharacter) const override;
    std::string characterName(char32_t character) const override;
    NativeKeyInput* nativeKeyInput() override { return keyInput.get(); }
    bool refreshActiveLayout() override {
        if (!layoutAtFocus || *layoutAtFocus == layoutHandle || unchangedRefreshes-- > 0) {
            return false;
        }
        layoutHandle = *std::exchange(layoutAtFocus, std::nullopt);
        return true;
    }
};

// A Spanish (Spain) layout with the keys the tests use: letters, digits,
// Shift+2 for the double quote, AltGr+2 for the at sign, AltGr+E for the
// euro sign, Ñ, and Ctrl+letters for the control characters 1 to 26; the
// dead keys ´ and ` with the sequences of á, Á, é, â, ü and ^.
FakeServices spanishFake();

}  // namespace garbolin::testing
