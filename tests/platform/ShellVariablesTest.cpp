// SPDX-License-Identifier: GPL-3.0-or-later
// /etc/default/keyboard as the shell reads it, hand edits included.

#include "platform/linux/session/ShellVariables.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <ostream>

#include "TemporaryFolder.h"
#include "platform/linux/session/KeyboardSource.h"

namespace garbolin::linux_backend {
// Checks the reading of shell assignments first on text in memory, through parseShellVariables,
// which returns the values and the lines it skipped, and then on a real file, where the skipped
// lines become messages and the values go on to configuredKeyboardNames and keyboardFromNames.
// PrintTo stands in the namespace of SkippedLine because GoogleTest finds it through the type's
// namespace; with it, lists that differ are shown by line number and reason.
void PrintTo(const SkippedLine& line, std::ostream* out) {
    *out << line.number << ": " << line.reason;
}
}  // namespace garbolin::linux_backend

namespace garbolin::testing {
namespace {

using namespace linux_backend;

TEST(ShellVariables, ReadsTheFormsHandEditsUse) {
    // An empty expected layout covers both a variable set to nothing and one never set, as valueOf
    // answers the same for both. A '#' starts a comment only at the start of a word: es#1 keeps
    // it.
    const struct {
        const char* text;
        const char* layout;
    } cases[] = {
        {"XKBLAYOUT=es\n", "es"},
        {"XKBLAYOUT=\"es\" # Spanish\n", "es"},
        {"XKBLAYOUT='es'  # Spanish\n", "es"},
        {"XKBLAYOUT=es#1 # a comment\n", "es#1"},
        {"XKBLAYOUT=es# no comment\n", ""},  // runs "no" with the variable set for it
        {"export XKBLAYOUT=es\n", "es"},
        {"export XKBLAYOUT=\"es\" XKBVARIANT=cat\n", "es"},
        {"  \tXKBLAYOUT=es\r\n", "es"},
        {"XKBLAYOUT=\"es,us\"\r\n", "es,us"},
        {"XKBLAYOUT=es\r", "es"},
        {"XKBLAYOUT=us\nXKBLAYOUT=es\n", "es"},  // the last one counts
        {"XKBLAYOUT=us; XKBLAYOUT=es\n", "es"},
        {"XKBLAYOUT=e's'\n", "es"},
        {"XKBLAYOUT=\"e\"s\n", "es"},
        {"XKBLAYOUT=e\\s\n", "es"},
        {"XKBLAYOUT=\"es\\\"\"\n", "es\""},
        {"XKBLAYOUT='es\\'\n", "es\\"},
        {"XKBLAYOUT=\"es\\\n\"\n", "es"},  // a backslash line continuation
        {"XKBLAYOUT=es\\\n\n", "es"},
        {"XKBLAYOUT=\n", ""},
        {"XKBLAYOUT= es\n", ""},
        {"# XKBLAYOUT=es\n", ""},
        {"XKBLAYOUT=\"es\n", ""},
        {"XKBLAYOUT='es\n'\n", ""},
        {"XKBLAYOUT=$LAYOUT\n", ""},
        {"XKBLAYOUT=\"$(echo es)\"\n", ""},
        {"XKBLAYOUT=es us\n", ""},  // runs "us" with the variable set for it
        {"\"XKBLAYOUT\"=es\n", ""},
    };
    for (const auto& c : cases) {
        const ShellVariables variables = parseShellVariables(c.text);
        // PrintToString shows line ends and other control characters as escapes, so cases that
        // differ only in a \r can be told apart.
        EXPECT_EQ(variables.valueOf("XKBLAYOUT"), c.layout) << ::testing::PrintToString(c.text);
    }
}

TEST(ShellVariables, ListsTheLinesItSkipsAndReadsOn) {
    const ShellVariables variables = parseShellVariables(
        "# KEYBOARD CONFIGURATION FILE\r\n"
        "XKBMODEL=\"pc105\"\r\n"
        "XKBLAYOUT=\"es\r\n"
        "XKBVARIANT=cat\r\n"
        "XKBOPTIONS=$OPTIONS\r\n"
        "BACKSPACE=guess a\\\n"
        "b\n"
        "setxkbmap us\n"
        "XKBMODEL=\"pc105\" &\n"
        "echo `date`\n"
        "(XKBLAYOUT=us)\n"
        "\n"
        "export BACKSPACE\n");
    const std::vector<SkippedLine> expected = {
        {3, "an unclosed quote"}, {5, "an expansion"},  {6, "a command"},  {8, "a command"},
        {9, "a command"},         {10, "an expansion"}, {11, "a command"},
    };
    EXPECT_EQ(variables.skipped, expected);
    EXPECT_EQ(variables.valueOf("XKBMODEL"), "pc105");
    EXPECT_EQ(variables.valueOf("XKBVARIANT"), "cat");
    EXPECT_EQ(variables.valueOf("XKBLAYOUT"), "");
    // The export on the last line names the variable without giving it a value, so it is neither
    // skipped nor stored. The map is asked directly because valueOf could not tell a missing entry
    // from an empty one.
    EXPECT_EQ(variables.values.count("BACKSPACE"), 0U);
}

TEST(ShellVariables, FileGivesTheLayoutAndReportsWhatItSkips) {
    const TemporaryFolder folder;
    const std::string path = folder.write("keyboard",
                                          "XKBMODEL=pc105\r\n"
                                          "XKBLAYOUT=\"es\" # Spanish\r\n"
                                          "export XKBVARIANT=cat\r\n"
                                          "XKBOPTIONS=\"$X\"\r\n");
    std::vector<std::string> messages;
    const auto variables = readShellVariableFile(path, messages);
    ASSERT_TRUE(variables.has_value());
    EXPECT_EQ(messages, std::vector<std::string>{
                            path + ":4: could not read this line (an expansion); it is skipped"});

    const auto names = configuredKeyboardNames(fixedEnvironment({}), path);
    // The names are already read; from here on the path serves as that of a missing file.
    std::filesystem::remove(path);
    ASSERT_TRUE(names.has_value());
    EXPECT_EQ(names->model, "pc105");
    EXPECT_EQ(names->layout, "es");
    EXPECT_EQ(names->variant, "cat");
    // The options line was skipped for its expansion, which leaves the field empty without
    // spoiling the rest.
    EXPECT_EQ(names->options, "");
    EXPECT_TRUE(keyboardFromNames(*names).has_value());

    // Cleared so that the check below speaks of the missing file alone: it gives no variables and
    // no message either.
    messages.clear();
    EXPECT_FALSE(readShellVariableFile(path, messages).has_value());
    EXPECT_TRUE(messages.empty());
}

}  // namespace
}  // namespace garbolin::testing
