// SPDX-License-Identifier: GPL-3.0-or-later
#include "OneAccessibleApplication.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace garbolin::app {
namespace {

std::optional<std::string> noBridge() {
    const char* value = std::getenv("NO_AT_BRIDGE");
    return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

// GTK's bridge is kept out while the toolkit starts, and the programs
// started afterwards inherit the user's value, or none.
TEST(OneAccessibleApplication, BridgeKeptOutUntilReleasedThenTheUsersValue) {
    const std::optional<std::string> cases[] = {std::nullopt, "0", "1"};
    for (const auto& own : cases) {
        if (own) {
            ::setenv("NO_AT_BRIDGE", own->c_str(), 1);
        } else {
            ::unsetenv("NO_AT_BRIDGE");
        }
        const std::string name = own.value_or("(unset)");
        {
            OneAccessibleApplication held;
            EXPECT_EQ(noBridge(), own.value_or("1")) << name;
            held.release();
            EXPECT_EQ(noBridge(), own) << name;
            held.release();
            EXPECT_EQ(noBridge(), own) << name;
        }
        EXPECT_EQ(noBridge(), own) << name;
        {
            const OneAccessibleApplication leftEarly;  // an early return
        }
        EXPECT_EQ(noBridge(), own) << name;
    }
    ::unsetenv("NO_AT_BRIDGE");
}

}  // namespace
}  // namespace garbolin::app
