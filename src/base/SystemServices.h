// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the program asks of the operating system, with Windows semantics:
// input-locale handles, virtual-key codes, shift-state bits, language ids,
// font type bits. The Windows backend answers with the real calls; the Linux
// backend answers what Windows would answer on an equivalent system; tests
// use a scripted fake.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace garbolin {

// Shift-state bits of a key-scan result (high byte).
inline constexpr unsigned kShiftBit = 1;
inline constexpr unsigned kCtrlBit = 2;
inline constexpr unsigned kAltBit = 4;
// AltGr, which Windows reports as Ctrl+Alt.
inline constexpr unsigned kAltGrState = kCtrlBit | kAltBit;

// The primary language of a language id is its low 10 bits.
constexpr std::uint32_t primaryLanguageOf(std::uint32_t languageId) {
    return languageId & 0x3FF;
}
// Whether a language id's primary language is Spanish (0x0A), whatever
// its country: the one test of the interface's and the key names'
// language.
constexpr bool isSpanishLanguage(std::uint32_t languageId) {
    return primaryLanguageOf(languageId) == 0x0A;
}

// Font type bits of a font family.
inline constexpr unsigned kRasterFontType = 1;
inline constexpr unsigned kTrueTypeFontType = 4;

// One key with the shift state it is pressed with, as a key-scan result
// gives them.
struct KeyStroke {
    unsigned virtualKey = 0;
    unsigned shiftState = 0;
    friend bool operator==(const KeyStroke&, const KeyStroke&) = default;
};

// A dead key followed by one further key.
struct DeadKeySequence {
    KeyStroke deadKey;
    KeyStroke secondKey;
    // The dead key's legend in UTF-8: the spacing accent that the key gives
    // unshifted (what ToUnicodeEx writes for a dead key), or the key's name
    // when it is a dead key only with modifiers.
    std::string deadKeyLegend;
    friend bool operator==(const DeadKeySequence&, const DeadKeySequence&) = default;
};

// The Compose key (Linux's Multi_key) and the keys that follow it.
struct ComposeSequence {
    // The Compose key's name, as the layout names its keys ("Right Alt"),
    // and the shift state it is pressed at.
    std::string composeKeyName;
    unsigned composeShiftState = 0;
    std::vector<KeyStroke> keys;
    friend bool operator==(const ComposeSequence&, const ComposeSequence&) = default;
};

// A key press as the window system describes it: its native scan code
// and native virtual key, as a key event of the press carries them.
struct NativeKeyPress {
    std::uint32_t scanCode = 0;
    std::uint32_t virtualKey = 0;
    friend bool operator==(const NativeKeyPress&, const NativeKeyPress&) = default;
};

class NativeKeyInput;

struct FontFamily {
    std::string faceName;  // UTF-8
    unsigned typeBits = 0;
};

class SystemServices {
  public:
    virtual ~SystemServices() = default;

    // GetKeyboardLayout(0): the input-locale handle of the active layout.
    // Low word: the input language id; high word: the device part.
    virtual std::uint32_t keyboardLayout() const = 0;

    // GetKeyboardLayoutNameA: the layout's name (8 hex digits), or nothing
    // when the query fails.
    virtual std::optional<std::string> keyboardLayoutName() const = 0;

    // VkKeyScanA: low byte the virtual-key code, high byte the shift state;
    // -1 when no key of the layout types the character.
    virtual std::int16_t vkKeyScan(std::uint8_t ansiCharacter) const = 0;

    // Whether the key that vkKeyScan gives types the character only with
    // Num Lock off: a keypad key of a layout that gives the keypad
    // characters of its own there. Windows' layouts have none.
    virtual bool keyNeedsNumLockOff(std::uint8_t /*ansiCharacter*/) const { return false; }

    // MapVirtualKeyA(virtualKey, 0): the key's scan code, 0 when none.
    virtual unsigned scanCodeOfVirtualKey(unsigned virtualKey) const = 0;

    // GetKeyNameTextA(scanCode << 16): the key's name in UTF-8, empty when
    // it has none.
    virtual std::string keyNameOfScanCode(unsigned scanCode) const = 0;

    // GetKeyboardType(typeIndex): 0 gives the keyboard type, 2 the
    // function-key class; 0 on failure.
    virtual int keyboardType(int typeIndex) const = 0;

    // GetSystemDefaultLangID.
    virtual std::uint16_t systemDefaultLanguageId() const = 0;

    // The system's display name of a locale id's language, in the system's
    // language; nothing when the system does not list the locale.
    virtual std::optional<std::string> localeDisplayName(std::uint32_t localeId) const = 0;

    // GetACP.
    virtual unsigned ansiCodePage() const = 0;

    // MultiByteToWideChar for one byte of the ANSI code page, as UTF-8.
    // Code 0 gives a one-character string holding the zero character.
    virtual std::string ansiToUtf8(std::uint8_t byte) const = 0;

    // The byte of the ANSI code page for a Unicode character; nothing when
    // the code page has no such character.
    virtual std::optional<std::uint8_t> unicodeToAnsi(char32_t character) const = 0;

    // Whether the system has its keyboard-settings program (on Windows:
    // control.exe in the Windows directory).
    virtual bool keyboardSettingsAvailable() const = 0;

    // ShellExecuteA("open", <keyboard-settings program>, parameters): a
    // value above 32 on success, 32 or less on failure.
    virtual std::intptr_t launchKeyboardSettings(const std::string& parameters) = 0;

    // EnumFontFamiliesA on the display: every font family once.
    virtual std::vector<FontFamily> fontFamilies() const = 0;

    // The virtual-key code of a key event, from what the window system
    // gives natively (on Windows the native virtual key is the code; on
    // Linux the X key code and keysym are mapped by the same rules as the
    // key scan). 0 when the event does not map to a key.
    virtual unsigned virtualKeyOfKeyEvent(std::uint32_t nativeScanCode,
                                          std::uint32_t nativeVirtualKey) const = 0;

    // The dead key and the one further key that type a character of the
    // ANSI code page on the active layout (on Windows: what ToUnicodeEx
    // composes); among several, the one with fewer modifiers, then the one
    // the keyboard lists first. Nothing when no such pair types it.
    virtual std::optional<DeadKeySequence> deadKeySequence(std::uint8_t ansiCharacter) const = 0;

    // The shortest sequence of the Compose key and further keys that types
    // a character of the ANSI code page by the locale's compose table; among
    // sequences of the same length, the main block before the keypad, then
    // fewer modifiers, then the keys the keyboard lists first. Nothing when
    // the keyboard has no Compose key, and on Windows, which has none.
    virtual std::optional<ComposeSequence> composeSequence(std::uint8_t /*ansiCharacter*/) const {
        return std::nullopt;
    }

    // The Unicode name of a character ("LATIN SMALL LETTER A WITH ACUTE"),
    // or for one without a name its code ("<control-0081>"); empty where the
    // system offers no character names (Windows before 10 version 1903,
    // which has no ICU of its own).
    virtual std::string characterName(char32_t character) const = 0;

    // The key presses of the window system whose keyboard the services
    // follow on the toolkit's own connection (an X11 or a Wayland session;
    // see NativeKeyInput.h), as long as the services; null where the
    // program reads the presses itself (Windows) or has no such connection.
    virtual NativeKeyInput* nativeKeyInput() { return nullptr; }

    // Whether the toolkit's own compose support can read the locale's
    // compose data now without blocking (on Linux: the files the services
    // found at start are still regular files); true where the toolkit reads
    // none.
    virtual bool composeDataIsReadable() const { return true; }

    // Asks again which of the keyboard's layouts is active, for a window
    // system that tells it only to the window with the keyboard focus (a
    // Wayland compositor, and XWayland through it): call it once the
    // program's window first has the focus. True when the active layout
    // differs from the one the answers so far were for; the answers then
    // follow the new one.
    virtual bool refreshActiveLayout() { return false; }

    // What the services had to tell the user since the last call (a
    // configuration they refused, a server that did not answer), one line
    // each, without the program's name, oldest first; the program prints
    // them.
    virtual std::vector<std::string> takeMessages() { return {}; }
};

}  // namespace garbolin
