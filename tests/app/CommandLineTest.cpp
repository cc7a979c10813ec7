// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include <gtest/gtest.h>

namespace {

using garbolin::app::parseCommandLine;

// Pins what parseCommandLine makes of an argument vector: the flags it sets, and the argument it
// does not recognise, which it keeps in unknown and leaves empty when there is none. Each call
// counts the program name too, so one option means a count of 2.
TEST(CommandLine, DeadKeysOnlyWhenAsked) {
    const char* none[] = {"garbolin"};
    EXPECT_FALSE(parseCommandLine(1, none).deadKeys);
    EXPECT_EQ(parseCommandLine(1, none).unknown, "");
    const char* asked[] = {"garbolin", "--dead-keys"};
    EXPECT_TRUE(parseCommandLine(2, asked).deadKeys);
    EXPECT_EQ(parseCommandLine(2, asked).unknown, "");
}

TEST(CommandLine, HelpAndVersionAreOptions) {
    struct Case {
        const char* argument;
        bool help;
        bool version;
    };
    for (const Case& c : {Case{"--help", true, false}, Case{"-h", true, false},
                          Case{"--version", false, true}, Case{"--helpme", false, false}}) {
        const char* arguments[] = {"garbolin", c.argument};
        const auto options = parseCommandLine(2, arguments);
        EXPECT_EQ(options.help, c.help) << c.argument;
        EXPECT_EQ(options.version, c.version) << c.argument;
        EXPECT_EQ(options.unknown.empty(), c.help || c.version) << c.argument;
    }
}

TEST(CommandLine, FirstUnknownArgumentIsReported) {
    // The unknown option stands before a valid one, so parsing must go on past it to set deadKeys,
    // and the later "file" must not replace it.
    const char* arguments[] = {"garbolin", "--dead-key", "--dead-keys", "file"};
    const auto options = parseCommandLine(4, arguments);
    EXPECT_TRUE(options.deadKeys);
    EXPECT_EQ(options.unknown, "--dead-key");
}

}  // namespace
