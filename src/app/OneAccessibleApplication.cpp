// SPDX-License-Identifier: GPL-3.0-or-later
#include "OneAccessibleApplication.h"

#include <cstdlib>

namespace garbolin::app {

namespace {
constexpr const char* kNoBridge = "NO_AT_BRIDGE";
}  // namespace

OneAccessibleApplication::OneAccessibleApplication() {
#ifndef _WIN32
    // Set before any thread starts, at the end of the environment: its
    // removal leaves in place the variables that the threads started
    // meanwhile (fontconfig's reading) read.
    if (std::getenv(kNoBridge) == nullptr) {
        set_ = ::setenv(kNoBridge, "1", 0) == 0;
    }
#endif
}

OneAccessibleApplication::~OneAccessibleApplication() {
    release();
}

void OneAccessibleApplication::release() {
#ifndef _WIN32
    if (set_) {
        ::unsetenv(kNoBridge);
        set_ = false;
    }
#endif
}

}  // namespace garbolin::app
