// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/PrintableText.h"

#include <gtest/gtest.h>

#include <string>

namespace garbolin {
namespace {

// Feeds a table of texts and limits to printableText and compares each result with the exact text
// expected.
TEST(PrintableText, ControlsAndBadBytesEscapedAndLengthBounded) {
    const struct {
        std::string text;
        // The limit counts shown characters, not bytes, and the dots come on top of it. An escape
        // is kept whole or dropped: in "ab\ncd" with limit 4, "ab" and the four of "\x0A" would
        // make six, so "ab..." is left.
        std::size_t limit;
        std::string shown;
    } cases[] = {
        {"--bogus", 80, "--bogus"},
        {"caf\xC3\xA9 \xE2\x82\xAC", 80, "caf\xC3\xA9 \xE2\x82\xAC"},
        {"a\nb\x1B[31m\r\x7F", 80, "a\\x0Ab\\x1B[31m\\x0D\\x7F"},
        {"C1 \xC2\x85", 80, "C1 \\xC2\\x85"},
        {"bad \xFF\xC3", 80, "bad \\xFF\\xC3"},
        {"back\\slash", 80, "back\\\\slash"},
        {"abcdef", 4, "abcd..."},
        {"ab\ncd", 4, "ab..."},
        {"\xC3\xA9\xC3\xA9\xC3\xA9", 2, "\xC3\xA9\xC3\xA9..."},
        {std::string(120000, 'q'), 80, std::string(80, 'q') + "..."},
        {"", 80, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(printableText(c.text, c.limit), c.shown) << c.text.substr(0, 40);
    }
}

}  // namespace
}  // namespace garbolin
