// SPDX-License-Identifier: GPL-3.0-or-later
// What the Windows calls must answer on any Windows system with a Latin
// keyboard layout, as the program's backend hands them on.

#include "platform/win32/Win32Services.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "core/FontRules.h"
#include "core/Utf8.h"
#include "platform/win32/ControlPanel.h"
#include "platform/win32/DisplayFonts.h"

namespace garbolin::win32 {
namespace {

// The code points of a UTF-8 text; empty for malformed text.
std::u32string decodeUtf8(const std::string& text) {
    std::u32string result;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte tells the length of the sequence. 0x80 to 0xBF are continuation bytes,
        // 0xC0 and 0xC1 could only start overlong forms, and 0xF5 upwards would pass U+10FFFF;
        // these get length 0, meaning malformed.
        const std::size_t length = lead < 0x80   ? 1
                                   : lead < 0xC2 ? 0
                                   : lead < 0xE0 ? 2
                                   : lead < 0xF0 ? 3
                                   : lead < 0xF5 ? 4
                                                 : 0;
        // Checked before the inner loop, so that a sequence cut off at the end of the text is
        // never read past it.
        if (length == 0 || i + length > text.size()) {
            return {};
        }
        // The mask keeps the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three,
        // 0x07 for four. For "Ñ", bytes C3 91, the lead gives 3, and 3 << 6 | 0x11 is 0xD1.
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                return {};
            }
            code = (code << 6) | (next & 0x3F);
        }
        result += code;
        i += length;
    }
    return result;
}

// GoogleTest builds a new fixture for each test, so no two tests share a services object.
class Win32ServicesTest : public ::testing::Test {
  protected:
    Win32Services services;
};

TEST_F(Win32ServicesTest, KeyScanFindsLettersAndControlCharacters) {
    struct Case {
        char character;
        unsigned virtualKey;
        unsigned shiftState;
    };
    const Case cases[] = {
        {'a', 0x41, 0},           {'A', 0x41, kShiftBit}, {'\x01', 0x41, kCtrlBit},  // Ctrl+A
        {'\x1A', 0x5A, kCtrlBit},                                                    // Ctrl+Z
        {'\b', 0x08, 0},          {'\t', 0x09, 0},        {'\r', 0x0D, 0},
        {'\x1B', 0x1B, 0},        {' ', 0x20, 0},
    };
    for (const auto& c : cases) {
        const std::int16_t result = services.vkKeyScan(static_cast<std::uint8_t>(c.character));
        // -1 means that no key types the character. It has to be ruled out first, because its bits
        // would otherwise read as key 0xFF with shift state 0xFF.
        ASSERT_NE(result, -1) << int(c.character);
        // The low byte is the virtual key and the high byte the shift state, so 'A' must give 0x41
        // below and kShiftBit above. Going through an unsigned type keeps the shift from copying a
        // sign bit.
        const auto bits = static_cast<std::uint16_t>(result);
        EXPECT_EQ(bits & 0xFF, c.virtualKey) << int(c.character);
        EXPECT_EQ(bits >> 8, c.shiftState) << int(c.character);
    }
}

TEST_F(Win32ServicesTest, TheKeyOfALetterHasAScanCodeAndAName) {
    // Follows the chain from virtual key to scan code to key name; 0 would mean that the key has
    // no scan code.
    const unsigned scanCode = services.scanCodeOfVirtualKey(0x41);
    ASSERT_NE(scanCode, 0u);
    const std::string name = services.keyNameOfScanCode(scanCode);
    ASSERT_FALSE(name.empty());
    // The name is known not to be empty here, so an empty decoding can only mean malformed UTF-8.
    EXPECT_FALSE(decodeUtf8(name).empty()) << "not UTF-8: " << name;
}

TEST_F(Win32ServicesTest, LayoutHandleAndNameDescribeALanguage) {
    // The low 16 bits of a layout handle are its language identifier.
    EXPECT_NE(services.keyboardLayout() & 0xFFFF, 0u);
    const auto name = services.keyboardLayoutName();
    ASSERT_TRUE(name.has_value());
    // A layout name is eight hexadecimal digits, such as 00000409 for the US layout.
    ASSERT_EQ(name->size(), 8u) << *name;
    for (char digit : *name) {
        // The cast matters: isxdigit is undefined for negative values, which a plain char can
        // hold.
        EXPECT_TRUE(std::isxdigit(static_cast<unsigned char>(digit))) << *name;
    }
}

TEST_F(Win32ServicesTest, KeyboardTypeIsAKnownOneOrZero) {
    const int type = services.keyboardType(0);
    EXPECT_GE(type, 0);
    EXPECT_LE(type, 7);
}

TEST_F(Win32ServicesTest, FontFamiliesHaveNamesAndATypeTag) {
    const auto families = services.fontFamilies();
    ASSERT_FALSE(families.empty());
    const std::set<int> tags = {core::kRasterTag, core::kTrueTypeTag, core::kOtherTag};
    std::set<std::string> names;
    for (const auto& family : families) {
        EXPECT_FALSE(family.faceName.empty());
        EXPECT_NE(family.faceName.front(), '@') << "a vertical variant is listed";
        // Windows keeps a face name in 32 characters including the terminating zero, which leaves
        // 31.
        EXPECT_LE(core::utf8Length(family.faceName), 31u) << family.faceName;
        EXPECT_FALSE(decodeUtf8(family.faceName).empty()) << family.faceName;
        EXPECT_TRUE(tags.count(core::fontTypeTag(family.typeBits))) << family.faceName;
        // Only the type bits the system defines: raster, device, TrueType.
        EXPECT_EQ(family.typeBits & ~7u, 0u) << family.faceName;
        names.insert(family.faceName);
    }
    // The set drops repeated names, so the sizes match only if no name came twice.
    EXPECT_EQ(names.size(), families.size()) << "a family was reported twice";
}

TEST_F(Win32ServicesTest, LocaleNamesOnlyForListedLocales) {
    struct Case {
        std::uint32_t localeId;
        bool listed;
    };
    const Case cases[] = {
        {0x0409, true},    // English (United States)
        {0x0C0A, true},    // Spanish (Spain)
        {0x0000, false},   // neutral
        {0x0400, false},   // the user-default alias
        {0x0800, false},   // the system-default alias
        {0x10407, false},  // German with a phone-book sort: not a language id
        {0xFFFF, false},
    };
    for (const auto& c : cases) {
        const auto name = services.localeDisplayName(c.localeId);
        // An unlisted locale must give no value at all, rather than an empty name.
        EXPECT_EQ(name.has_value(), c.listed) << std::hex << c.localeId;
        if (name) {
            EXPECT_FALSE(name->empty());
            EXPECT_FALSE(decodeUtf8(*name).empty()) << *name;
        }
    }
    // Catches an answer that ignores the identifier and gives the same name for both languages.
    EXPECT_NE(services.localeDisplayName(0x0409), services.localeDisplayName(0x0C0A));
    EXPECT_TRUE(services.localeDisplayName(services.systemDefaultLanguageId()).has_value());
}

TEST_F(Win32ServicesTest, AnsiBytesRoundTripThroughUnicode) {
    ASSERT_GT(services.ansiCodePage(), 0u);
    EXPECT_EQ(services.ansiToUtf8(0x41), "A");
    EXPECT_EQ(services.unicodeToAnsi(U'A'), std::uint8_t{0x41});
    // Byte 0 is a character like the others: the result is a string of length one holding a zero,
    // not an empty string.
    EXPECT_EQ(services.ansiToUtf8(0), std::string(1, '\0'));
    EXPECT_EQ(services.unicodeToAnsi(U'\0'), std::uint8_t{0});
    // An emoji has no single-byte form, so there is no value rather than a replacement such as
    // '?'.
    EXPECT_EQ(services.unicodeToAnsi(U'\U0001F600'), std::nullopt);

    // The checks above do not depend on the Western code page; those below do, and are skipped
    // elsewhere.
    if (services.ansiCodePage() != 1252) {
        GTEST_SKIP() << "the byte table below is the Western one";
    }
    // Every byte is one character, and that character is typed back as the
    // same byte.
    for (int byte = 0; byte < 256; ++byte) {
        const auto code = decodeUtf8(services.ansiToUtf8(static_cast<std::uint8_t>(byte)));
        // Must stop the test on failure, since code[0] is read next.
        ASSERT_EQ(code.size(), 1u) << byte;
        EXPECT_EQ(services.unicodeToAnsi(code[0]), static_cast<std::uint8_t>(byte)) << byte;
    }
    struct Case {
        std::uint8_t byte;
        const char* utf8;
    };
    const Case western[] = {{0x80, "€"}, {0xA9, "©"}, {0xD1, "Ñ"}, {0xF1, "ñ"}, {0xFF, "ÿ"}};
    for (const auto& c : western) {
        EXPECT_EQ(services.ansiToUtf8(c.byte), c.utf8) << int(c.byte);
    }
    // No best-fit substitutes: 'Ā' is not typed as 'A'.
    EXPECT_EQ(services.unicodeToAnsi(U'\u0100'), std::nullopt);
}

TEST_F(Win32ServicesTest, KeyboardSettingsAreFoundInTheSystemFolders) {
    // Wine, like current Windows, keeps control.exe in the system directory
    // only: the button must stay visible there, and the program found must be
    // the one of the Windows or system directory, never a bare name.
    char windowsDirectory[MAX_PATH] = {};
    char systemDirectory[MAX_PATH] = {};
    // Both calls return the length they wrote, and 0 on failure.
    ASSERT_GT(GetWindowsDirectoryA(windowsDirectory, MAX_PATH), 0u);
    ASSERT_GT(GetSystemDirectoryA(systemDirectory, MAX_PATH), 0u);
    const auto path = win32::existingControlPanelPath();
    ASSERT_TRUE(path.has_value());
    EXPECT_TRUE(services.keyboardSettingsAvailable());
    // controlPanelPathIn gives an optional. If one directory yields no path, that side compares
    // unequal to the string, so it cannot match by accident.
    EXPECT_TRUE(*path == win32::controlPanelPathIn(windowsDirectory) ||
                *path == win32::controlPanelPathIn(systemDirectory))
        << *path;
}

TEST_F(Win32ServicesTest, KeyEventsCarryTheirVirtualKey) {
    EXPECT_EQ(services.virtualKeyOfKeyEvent(0x1E, 0x41), 0x41u);
    // 0x10 is the general Shift key. It comes back unchanged, not as the left Shift key 0xA0 that
    // scan code 0x2A would suggest.
    EXPECT_EQ(services.virtualKeyOfKeyEvent(0x2A, 0x10), 0x10u);
    // A virtual key fits in one byte, so 0x1FF gives 0, no key, and is not cut down to 0xFF.
    EXPECT_EQ(services.virtualKeyOfKeyEvent(0, 0x1FF), 0u);
}

// Only a leading '@' marks a vertical variant; one further inside, as in "Font @ Work", is part of
// an ordinary name.
TEST(DisplayFontsTest, VerticalVariantsAndNamelessFamiliesAreNotListed) {
    EXPECT_TRUE(isListedFontFamily("Arial"));
    EXPECT_TRUE(isListedFontFamily("MS Gothic"));
    EXPECT_TRUE(isListedFontFamily("Font @ Work"));
    EXPECT_FALSE(isListedFontFamily("@MS Gothic"));
    EXPECT_FALSE(isListedFontFamily("@"));
    EXPECT_FALSE(isListedFontFamily(""));
}

}  // namespace
}  // namespace garbolin::win32
