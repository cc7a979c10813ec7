#include "core/Utf8.h"

#include <gtest/gtest.h>

namespace garbolin::core {
namespace {

TEST(Utf8, LengthCountsCharactersNotBytes) {
    EXPECT_EQ(utf8Length(""), 0u);
    EXPECT_EQ(utf8Length("Ctrl+ C"), 7u);
    EXPECT_EQ(utf8Length("Mayús+ "), 7u);
    EXPECT_EQ(utf8Length("€ñ"), 2u);
    EXPECT_EQ(utf8Length(std::string_view("\0", 1)), 1u);
}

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

}  // namespace
}  // namespace garbolin::core
