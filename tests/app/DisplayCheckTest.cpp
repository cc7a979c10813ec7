// SPDX-License-Identifier: GPL-3.0-or-later
#include "DisplayCheck.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// Drives missingDisplayReason and displayFailureReason from tables of cases. Both take their
// variables through fixedEnvironment, so the results do not depend on the session the tests run
// in. The first gives a reason, or nothing when a display may be reached, from the variables
// alone; the second turns the toolkit's messages and the same variables into one exact line.
struct Case {
    std::map<std::string, std::string, std::less<>> environment;
    bool opens;
};

TEST(DisplayCheck, RefusesOnlyWhenNoDisplayCanBeReached) {
    // An empty variable counts as one not set. A platform named in QT_QPA_PLATFORM needs its own
    // variable: "wayland" is refused with only DISPLAY set, while "offscreen" needs neither. Of a
    // list such as "wayland;xcb" one platform that can be reached is enough.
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
        EXPECT_EQ(!reason.has_value(), c.opens) << (reason ? *reason : "opens");
        if (reason) {
            EXPECT_NE(reason->find("display"), std::string::npos);
        }
        // Without any display the line says what to do instead.
        if (reason && c.environment.empty()) {
            EXPECT_NE(reason->find("desktop session"), std::string::npos) << *reason;
            EXPECT_NE(reason->find("garbolin-table"), std::string::npos) << *reason;
        }
    }
}

// The toolkit's own lines (as Qt 6 writes them) lead to what is missing.
TEST(DisplayCheck, FailureNamesTheDisplayOrThePlatformThatIsMissing) {
    // The two variables hold different values, so the expected text shows which of them was
    // quoted.
    const auto environment =
        garbolin::fixedEnvironment({{"DISPLAY", ":7"}, {"WAYLAND_DISPLAY", "wayland-3"}});
    struct FailureCase {
        std::vector<std::string> messages;
        std::string reason;
    };
    // When both connections fail, both displays are named, joined by "; ". A line that the plugin
    // could not be loaded adds nothing once the display is known, and messages that match nothing
    // fall back to the values of both variables.
    const FailureCase cases[] = {
        {{"Failed to create wl_display (No such file or directory)",
          "Could not load the Qt platform plugin \"wayland\" in \"\" even though it was found."},
         "cannot open the Wayland display \"wayland-3\""},
        {{"could not connect to display :7"}, "cannot open the X display \":7\""},
        {{"Failed to create wl_display (No such file or directory)",
          "could not connect to display :7"},
         "cannot open the Wayland display \"wayland-3\"; cannot open the X display \":7\""},
        {{"Could not find the Qt platform plugin \"wayland\" in \"\""},
         "cannot open the display: Qt has no \"wayland\" platform (the package qt6-wayland "
         "brings it)"},
        {{"Could not find the Qt platform plugin \"xcb\" in \"\""},
         "cannot open the display: Qt has no \"xcb\" platform (the package qt6-qpa-plugins "
         "brings it)"},
        {{"something else"},
         "cannot open the display (DISPLAY is \":7\", WAYLAND_DISPLAY is \"wayland-3\")"},
    };
    for (const FailureCase& c : cases) {
        EXPECT_EQ(garbolin::app::displayFailureReason(c.messages, environment), c.reason);
    }
}

// The toolkit tries X and Wayland whether or not their variables are set:
// the line names the variable that was not set, never an empty display.
TEST(DisplayCheck, FailureNamesTheVariableThatWasNotSet) {
    struct UnsetCase {
        std::map<std::string, std::string, std::less<>> environment;
        std::vector<std::string> messages;
        std::string reason;
    };
    // Wayland has a default name, so without WAYLAND_DISPLAY the line still names "wayland-0" and
    // says that the variable is not set. X has none: the message ends after "display " and the
    // line can only name DISPLAY.
    const UnsetCase cases[] = {
        {{{"WAYLAND_DISPLAY", "wrong"}},
         {"Failed to create wl_display (No such file or directory)",
          "could not connect to display "},
         "cannot open the Wayland display \"wrong\"; no X display to try: DISPLAY is not set"},
        {{{"DISPLAY", ":7"}},
         {"Failed to create wl_display (No such file or directory)"},
         "cannot open the Wayland display \"wayland-0\" (WAYLAND_DISPLAY is not set)"},
        {{{"DISPLAY", ":7"}},
         {"something else"},
         "cannot open the display (DISPLAY is \":7\", WAYLAND_DISPLAY is not set)"},
    };
    for (const UnsetCase& c : cases) {
        EXPECT_EQ(garbolin::app::displayFailureReason(c.messages,
                                                      garbolin::fixedEnvironment(c.environment)),
                  c.reason);
    }
}

}  // namespace
