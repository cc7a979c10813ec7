// SPDX-License-Identifier: GPL-3.0-or-later
#include "SafeEnvironment.h"

#include <gtest/gtest.h>

namespace garbolin::app {
namespace {

TEST(SafeEnvironment, PathKeepsItsAbsoluteEntriesOnly) {
    const struct {
        const char* path;
        const char* kept;
    } cases[] = {
        {"/usr/local/bin:/usr/bin:/bin", "/usr/local/bin:/usr/bin:/bin"},
        {".:/usr/bin", "/usr/bin"},
        {":/usr/bin", "/usr/bin"},
        {"/usr/bin:", "/usr/bin"},
        {"/usr/bin::/bin", "/usr/bin:/bin"},
        {"bin:../tools:/usr/bin:./x", "/usr/bin"},
        {"", ""},
        {".", ""},
        {"/", "/"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(absolutePathEntries(c.path), c.kept) << c.path;
    }
}

}  // namespace
}  // namespace garbolin::app
