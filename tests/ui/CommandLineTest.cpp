// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include <gtest/gtest.h>

namespace {

using garbolin::app::parseCommandLine;

TEST(CommandLine, DeadKeysOnlyWhenAsked) {
    const char* none[] = {"garbolin"};
    EXPECT_FALSE(parseCommandLine(1, none).deadKeys);
    EXPECT_EQ(parseCommandLine(1, none).unknown, "");
    const char* asked[] = {"garbolin", "--dead-keys"};
    EXPECT_TRUE(parseCommandLine(2, asked).deadKeys);
    EXPECT_EQ(parseCommandLine(2, asked).unknown, "");
}

TEST(CommandLine, FirstUnknownArgumentIsReported) {
    // The near miss --dead-key is reported because it comes first; file, unknown as well, does not
    // replace it. Parsing goes on past an unknown argument, so the correct --dead-keys behind it
    // still turns the option on.
    const char* arguments[] = {"garbolin", "--dead-key", "--dead-keys", "file"};
    const auto options = parseCommandLine(4, arguments);
    EXPECT_TRUE(options.deadKeys);
    EXPECT_EQ(options.unknown, "--dead-key");
}

}  // namespace
