#pragma once

// Services on a keymap compiled from layout names, without an X server.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/linux/LinuxServices.h"

namespace garbolin::testing {

inline std::unique_ptr<linux_backend::LinuxServices> servicesForLayout(
    const std::string& layout, const std::string& variant = {},
    const std::string& lang = "es_ES.UTF-8") {
    auto keyboard = linux_backend::keyboardFromNames({"evdev", "pc105", layout, variant, ""});
    EXPECT_TRUE(keyboard.has_value()) << layout << "(" << variant << ")";
    return std::make_unique<linux_backend::LinuxServices>(
        std::move(keyboard),
        linux_backend::fixedEnvironment({{"LANG", lang}, {"PATH", "/nonexistent"}}));
}

}  // namespace garbolin::testing
