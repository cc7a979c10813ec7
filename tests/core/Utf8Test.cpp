// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/Utf8Encoding.h"
#include "core/Utf8.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace garbolin::core {
namespace {

// Checks counting, encoding, validation and decoding of UTF-8, partly against fixed bytes and
// partly against each other. Encoded text is fed back to the validator and the decoder, so a
// mistake in one of them shows as a disagreement. Malformed sequences are listed by hand, since
// the encoder cannot produce them.
TEST(Utf8, LengthCountsCharactersNotBytes) {
    EXPECT_EQ(utf8Length(""), 0u);
    EXPECT_EQ(utf8Length("Ctrl+ C"), 7u);
    EXPECT_EQ(utf8Length("Mayús+ "), 7u);
    EXPECT_EQ(utf8Length("€ñ"), 2u);
    // The explicit size keeps the NUL in the view; built from the bare literal, the view would end
    // before it and be empty.
    EXPECT_EQ(utf8Length(std::string_view("\0", 1)), 1u);
}

// One to four bytes, and whatever the number of bytes, the result counts as one character.
TEST(Utf8, EncodesEveryLengthClass) {
    const struct {
        char32_t character;
        std::string bytes;
    } cases[] = {
        {U'A', "A"},
        {U'\x81', "\xC2\x81"},
        {U'ÿ', "\xC3\xBF"},
        {U'€', "\xE2\x82\xAC"},
        {U'\U0001F600', "\xF0\x9F\x98\x80"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(utf8Encode(c.character), c.bytes) << static_cast<unsigned>(c.character);
        EXPECT_EQ(utf8Length(utf8Encode(c.character)), 1u);
    }
}

// Surrogates and values above 0x10FFFF have no UTF-8 form, so the encoder gives the three bytes of
// U+FFFD for them and its result stays valid text.
TEST(Utf8, ValuesThatAreNoCharacterBecomeTheReplacementCharacter) {
    for (const char32_t value : {char32_t{0xD800}, char32_t{0xDBFF}, char32_t{0xDC00},
                                 char32_t{0xDFFF}, char32_t{0x110000}, char32_t{0xFFFFFFFF}}) {
        EXPECT_EQ(utf8Encode(value), "\xEF\xBF\xBD") << std::hex << unsigned(value);
    }
    // The nearest values on either side of the surrogates, and the last code point, must still be
    // encoded as themselves.
    EXPECT_EQ(utf8Encode(U'\uD7FF'), "\xED\x9F\xBF");
    EXPECT_EQ(utf8Encode(U'\uE000'), "\xEE\x80\x80");
    EXPECT_EQ(utf8Encode(U'\U0010FFFF'), "\xF4\x8F\xBF\xBF");
}

TEST(Utf8, ValidityFollowsTheEncoding) {
    // Every value the encoder takes gives valid text, and decodes back.
    for (std::uint32_t c = 0; c <= 0x110000; c += (c < 0x800 ? 1 : 0x3F)) {
        // Past 0x800 the step is 0x3F, one less than 0x40, so the low six bits change at each step
        // and the last byte still varies while most values are skipped.
        const std::string text = utf8Encode(static_cast<char32_t>(c));
        ASSERT_TRUE(isValidUtf8(text)) << std::hex << c;
        // The added "x" shows that the decoder stops at the end of the first sequence: the length
        // must not count it.
        const auto decoded = utf8DecodeFirst(text + "x");
        ASSERT_TRUE(decoded.has_value()) << std::hex << c;
        const bool noCharacter = (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF;
        EXPECT_EQ(decoded->character, noCharacter ? U'\uFFFD' : c) << std::hex << c;
        // This holds for replaced values too, because the text then is the three bytes of U+FFFD.
        EXPECT_EQ(decoded->length, text.size()) << std::hex << c;
    }
    const struct {
        std::string_view text;
        bool valid;
    } cases[] = {
        {"", true},
        {"Mayús+ AltGr+ 3", true},
        {"\xF0\x9F\x98\x80", true},
        {"\x80", false},              // a continuation byte alone
        {"\xC3", false},              // cut short
        {"\xE2\x82", false},          // cut short
        {"\xC0\xAF", false},          // overlong "/"
        {"\xE0\x80\xAF", false},      // overlong "/"
        {"\xF0\x80\x80\xAF", false},  // overlong "/"
        {"\xED\xA0\x80", false},      // U+D800
        {"\xF4\x90\x80\x80", false},  // U+110000
        {"\xF5\x80\x80\x80", false},
        {"\xFF", false},
        {"a\xC3(", false},  // a lead byte before a plain one
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isValidUtf8(c.text), c.valid) << ::testing::PrintToString(std::string(c.text));
        // The texts that begin with a byte above ASCII are one sequence each.
        if (!c.text.empty() && static_cast<unsigned char>(c.text.front()) >= 0x80) {
            // With a single sequence, decoding the first character succeeds exactly when the whole
            // text is valid. "a\xC3(" is left out because its first character is fine although the
            // text is not.
            EXPECT_EQ(utf8DecodeFirst(c.text).has_value(), c.valid)
                << ::testing::PrintToString(std::string(c.text));
        }
    }
}

}  // namespace
}  // namespace garbolin::core
