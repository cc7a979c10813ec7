// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Languages as ICU gives them, asked of ICU itself (loaded for it): for
// the locales and display languages that the tables made from ICU lack,
// and to make those tables.

#include <cstdint>
#include <optional>
#include <string>

namespace garbolin::linux_backend {

// As languageIdOfLocale; 0 too when ICU cannot be loaded.
std::uint16_t languageIdThroughIcu(const std::string& localeName);

// As localeOfLanguageId and localeDisplayName; nothing too when ICU cannot
// be loaded.
std::optional<std::string> localeOfLanguageIdThroughIcu(std::uint32_t languageId);
std::optional<std::string> localeDisplayNameThroughIcu(const std::string& localeName,
                                                       const std::string& displayLocale);

}  // namespace garbolin::linux_backend
