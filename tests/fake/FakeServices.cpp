// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeServices.h"

#include "base/Utf8Encoding.h"

namespace garbolin::testing {

namespace {

// Windows-1252 bytes 0x80 to 0x9F; 0 marks the five bytes the page leaves
// undefined, which Windows maps to the C1 control of the same value.
constexpr char32_t kCp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// Bytes outside 0x80 to 0x9F skip the table, so the subtraction can't index beyond its 32 entries.
char32_t cp1252ToUnicode(std::uint8_t byte) {
    if (byte >= 0x80 && byte < 0xA0 && kCp1252High[byte - 0x80] != 0) {
        return kCp1252High[byte - 0x80];
    }
    // Below 0x80 and from 0xA0 up, 1252 gives each byte the code point of the same number: 0xE1 is
    // U+00E1. The undefined bytes end here too, so 0x81 becomes U+0081.
    return byte;
}

}  // namespace

// The name is the low 16 bits of the handle as eight upper-case hex digits, so a handle of
// 0x0C0A0C0A reads "00000C0A". The high word never shows.
std::optional<std::string> FakeServices::keyboardLayoutName() const {
    if (!layoutNameSucceeds) {
        return std::nullopt;
    }
    char name[9];
    static const char* const kHex = "0123456789ABCDEF";
    // Fills from the right, lowest digit first. From i = 4 on, the masked value has no bits left
    // and the digit is '0'.
    for (int i = 0; i < 8; ++i) {
        name[7 - i] = kHex[((layoutHandle & 0xFFFF) >> (4 * i)) & 0xF];
    }
    name[8] = '\0';
    return std::string(name);
}

std::int16_t FakeServices::vkKeyScan(std::uint8_t ansiCharacter) const {
    auto it = keyScans.find(ansiCharacter);
    return it == keyScans.end() ? std::int16_t{-1} : it->second;
}

unsigned FakeServices::scanCodeOfVirtualKey(unsigned virtualKey) const {
    auto it = scanCodes.find(virtualKey);
    return it == scanCodes.end() ? 0 : it->second;
}

std::string FakeServices::keyNameOfScanCode(unsigned scanCode) const {
    auto it = keyNames.find(scanCode);
    return it == keyNames.end() ? std::string() : it->second;
}

int FakeServices::keyboardType(int typeIndex) const {
    if (typeIndex == 0) {
        return keyboardTypeValue;
    }
    if (typeIndex == 2) {
        return functionKeyClass;
    }
    return 0;
}

std::optional<std::string> FakeServices::localeDisplayName(std::uint32_t localeId) const {
    auto it = localeNames.find(localeId);
    if (it == localeNames.end()) {
        return std::nullopt;
    }
    return it->second;
}

// Byte 0 is answered before the scripted page is asked, as a string of length one that holds a
// NUL, not as an empty string. For the other bytes an entry in pageCharacters wins over the 1252
// table.
std::string FakeServices::ansiToUtf8(std::uint8_t byte) const {
    if (byte == 0) {
        return std::string(1, '\0');
    }
    const auto other = pageCharacters.find(byte);
    return utf8Encode(other != pageCharacters.end() ? other->second : cp1252ToUnicode(byte));
}

// Searches the 1252 table backwards. No two bytes share a character, so the first match is the
// only one: U+20AC gives 0x80, while U+0080 gives nothing because byte 0x80 already stands for the
// euro sign.
std::optional<std::uint8_t> FakeServices::unicodeToAnsi(char32_t character) const {
    for (int b = 0; b < 256; ++b) {
        if (cp1252ToUnicode(static_cast<std::uint8_t>(b)) == character) {
            return static_cast<std::uint8_t>(b);
        }
    }
    return std::nullopt;
}

std::intptr_t FakeServices::launchKeyboardSettings(const std::string& parameters) {
    // The index is taken before the push, so the first launch reads launchResults[0]. With the
    // default list the first launch returns 42 and the second 2; both are recorded.
    const std::size_t index = launches.size();
    launches.push_back(parameters);
    return index < launchResults.size() ? launchResults[index] : 2;
}

unsigned FakeServices::virtualKeyOfKeyEvent(std::uint32_t /*nativeScanCode*/,
                                            std::uint32_t nativeVirtualKey) const {
    auto it = nativeKeys.find(nativeVirtualKey);
    return it == nativeKeys.end() ? nativeVirtualKey : it->second;
}

std::optional<DeadKeySequence> FakeServices::deadKeySequence(std::uint8_t ansiCharacter) const {
    const auto it = deadKeySequences.find(ansiCharacter);
    return it == deadKeySequences.end() ? std::nullopt : std::optional(it->second);
}

std::optional<ComposeSequence> FakeServices::composeSequence(std::uint8_t ansiCharacter) const {
    const auto it = composeSequences.find(ansiCharacter);
    return it == composeSequences.end() ? std::nullopt : std::optional(it->second);
}

std::string FakeServices::characterName(char32_t character) const {
    const auto it = characterNames.find(character);
    return it == characterNames.end() ? std::string() : it->second;
}

// Built in layers: later addKey calls overwrite what earlier ones stored for the same byte,
// virtual key or scan code, so the order of the steps matters.
FakeServices spanishFake() {
    FakeServices fake;
    fake.layoutHandle = 0x0C0A0C0A;
    fake.systemLanguage = 0x0C0A;
    // Letters: scan codes of the US positions are enough for the tests.
    static const unsigned kLetterScans[26] = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17,
                                              0x24, 0x25, 0x26, 0x32, 0x31, 0x18, 0x19, 0x10, 0x13,
                                              0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};
    for (int i = 0; i < 26; ++i) {
        const unsigned vk = 'A' + i;
        const std::string name(1, static_cast<char>('A' + i));
        fake.addKey(static_cast<std::uint8_t>('a' + i), vk, 0, kLetterScans[i], name);
        fake.addKey(static_cast<std::uint8_t>('A' + i), vk, kShiftBit, kLetterScans[i], name);
        // Written straight to keyScans, since the two calls above have already given this key its
        // scan code and name. Code 1 is Ctrl with 'A', code 26 Ctrl with 'Z'.
        fake.keyScans[static_cast<std::uint8_t>(1 + i)] =
            static_cast<std::int16_t>((kCtrlBit << 8) | vk);
    }
    for (int d = 0; d <= 9; ++d) {
        // The zero key comes after the nine: 1 to 9 take 0x02 to 0x0A, and 0 takes 0x0B.
        const unsigned scan = d == 0 ? 0x0B : 0x01 + d;
        fake.addKey(static_cast<std::uint8_t>('0' + d), '0' + d, 0, scan,
                    std::string(1, static_cast<char>('0' + d)));
    }
    // addKey stores the scan code and name again, so these must repeat the values of the digit 2
    // key, or that key would change for its plain character too.
    fake.addKey('"', '2', kShiftBit, 0x03, "2");
    fake.addKey('@', '2', kCtrlBit | kAltBit, 0x03, "2");
    fake.addKey(0x80, 'E', kCtrlBit | kAltBit, 0x12, "E");  // euro sign
    fake.addKey(0xF1, 0xC0, 0, 0x27, "\xC3\x91");           // ñ on the Ñ key
    fake.addKey(0xD1, 0xC0, kShiftBit, 0x27, "\xC3\x91");
    fake.addKey(' ', 0x20, 0, 0x39, "ESPACIO");
    fake.addKey('\r', 0x0D, 0, 0x1C, "ENTRAR");
    fake.addKey('\t', 0x09, 0, 0x0F, "TAB");
    fake.addKey('\b', 0x08, 0, 0x0E, "RETROCESO");
    fake.addKey(0x1B, 0x1B, 0, 0x01, "ESC");
    // The two dead keys: acute (diaeresis with Shift) right of Ñ, grave
    // (circumflex with Shift) right of P.
    constexpr unsigned kAcuteKey = 0xDE;
    constexpr unsigned kGraveKey = 0xBA;
    // Only the scan code and name are stored, so vkKeyScan still gives -1 for the accent's own
    // byte.
    fake.addSilentKey(kAcuteKey, 0x28, "\xC2\xB4");
    fake.addSilentKey(kGraveKey, 0x1A, "`");
    // Shift belongs to the second press here: Á is the plain acute key, then Shift with A.
    const auto acute = [](unsigned vk, unsigned shift) {
        return DeadKeySequence{{kAcuteKey, 0}, {vk, shift}, "\xC2\xB4"};
    };
    // Here Shift goes with the dead key and the second press is plain. The legend stays the key's
    // unshifted name, so the sequence for â carries "`", matching the name given to addSilentKey.
    const auto shifted = [](unsigned deadKey, const char* legend, unsigned vk) {
        return DeadKeySequence{{deadKey, kShiftBit}, {vk, 0}, legend};
    };
    fake.deadKeySequences = {
        {0xE1, acute('A', 0)},                        // á
        {0xC1, acute('A', kShiftBit)},                // Á
        {0xE9, acute('E', 0)},                        // é
        {0xE2, shifted(kGraveKey, "`", 'A')},         // â
        {0xFC, shifted(kAcuteKey, "\xC2\xB4", 'U')},  // ü
        {'^', shifted(kGraveKey, "`", 0x20)},
        {'a', acute('A', 0)},  // a key of its own types it too
    };
    return fake;
}

}  // namespace garbolin::testing
