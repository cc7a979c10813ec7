// SPDX-License-Identifier: GPL-3.0-or-later
#include "DisplayCheck.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

struct Case {
    // The transparent comparator lets a lookup take a string view or literal without first
    // building a std::string key.
    std::map<std::string, std::string, std::less<>> environment;
    bool opens;
};

TEST(DisplayCheck, RefusesOnlyWhenNoDisplayCanBeReached) {
    // A variable set to the empty string counts as unset, and a platform list such as wayland;xcb
    // opens as soon as one of its entries finds its display.
    const Case cases[] = {
        {{}, false},
        {{{"DISPLAY", ""}}, false},
        {{{"DISPLAY", ":0"}}, true},
        {{{"WAYLAND_DISPLAY", "wayland-0"}}, true},
        {{{"QT_QPA_PLATFORM", "offscreen"}}, true},
        {{{"QT_QPA_PLATFORM", "xcb"}}, false},
        {{{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ":1"}}, true},
        {{{"QT_QPA_PLATFORM", "wayland"}, {"DISPLAY", ":1"}}, false},
        {{{"QT_QPA_PLATFORM", "wayland;xcb"}, {"WAYLAND_DISPLAY", "w"}}, true},
        {{{"QT_QPA_PLATFORM", ""}, {"WAYLAND_DISPLAY", ""}}, false},
    };
    for (const Case& c : cases) {
        const auto reason =
            garbolin::app::missingDisplayReason(garbolin::fixedEnvironment(c.environment));
        // On a mismatch the refusal text itself is printed, or "opens" when there was none.
        EXPECT_EQ(!reason.has_value(), c.opens) << (reason ? *reason : "opens");
        if (reason) {
            EXPECT_NE(reason->find("display"), std::string::npos);
        }
    }
}

}  // namespace
