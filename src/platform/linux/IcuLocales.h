// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The Windows language id of a locale as ICU gives it, asked of ICU itself
// (loaded for it): for the locales that the tables made from ICU lack, and
// to make those tables.

#include <cstdint>
#include <string>

namespace garbolin::linux_backend {

// As languageIdOfLocale; 0 too when ICU cannot be loaded.
std::uint16_t languageIdThroughIcu(const std::string& localeName);

}  // namespace garbolin::linux_backend
