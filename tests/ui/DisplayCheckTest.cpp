// SPDX-License-Identifier: GPL-3.0-or-later
#include "DisplayCheck.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// The environment of the case being checked (the reader is a plain
// function pointer, so it reads a file-local table).
const std::map<std::string, std::string>* scripted = nullptr;

std::optional<std::string> readScripted(const char* name) {
    const auto it = scripted->find(name);
    if (it == scripted->end() || it->second.empty()) {
        return std::nullopt;
    }
    return it->second;
}

struct Case {
    std::map<std::string, std::string> environment;
    bool opens;
};

TEST(DisplayCheck, RefusesOnlyWhenNoDisplayCanBeReached) {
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
    };
    for (const Case& c : cases) {
        scripted = &c.environment;
        const auto reason = garbolin::app::missingDisplayReason(readScripted);
        EXPECT_EQ(!reason.has_value(), c.opens) << (reason ? *reason : "opens");
        if (reason) {
            EXPECT_NE(reason->find("display"), std::string::npos);
        }
    }
}

}  // namespace
