// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/win32/ControlPanel.h"

#include <gtest/gtest.h>

#include <string>

namespace garbolin::win32 {
namespace {

// Checks how the path of control.exe is built from a directory: a backslash is added unless the
// directory already ends in one, and an empty directory or a result too long for the buffer gives
// no path.
TEST(ControlPanelPath, AppendsTheProgramWhenThePathFits) {
    // 131 characters of directory + "\control.exe" + the zero fill 144.
    const std::string longestDirectory = "C:\\" + std::string(128, 'd');
    // One character more makes 132 + 12 + 1 = 145, past the limit.
    const std::string tooLongDirectory = longestDirectory + "d";

    struct Case {
        std::string directory;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"C:\\WINDOWS", "C:\\WINDOWS\\control.exe"},
        {"C:\\", "C:\\control.exe"},
        {"", std::nullopt},
        {longestDirectory, longestDirectory + "\\control.exe"},
        {tooLongDirectory, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(controlPanelPathIn(c.directory), c.expected) << c.directory;
    }
    EXPECT_EQ(controlPanelPathIn(longestDirectory)->size() + 1, kWindowsPathCapacity);
}

}  // namespace
}  // namespace garbolin::win32
