// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Languages through ICU: the system's locale from the environment, Windows
// language ids of locales and back, and display names.

#include <cstdint>
#include <optional>
#include <string>

#include "base/Environment.h"

namespace garbolin::linux_backend {

// The ICU name of the locale that messages use (LC_ALL, LC_MESSAGES, LANG,
// the first one set to a locale name); "en_US" for C and POSIX. A value
// that is no locale name ("_", one with a tab or a line end, …) counts as
// unset.
std::string systemLocaleName(const Environment& environment);

// The Windows language id of a locale, with the locale's likely country
// where it names only a language; 0 when Windows has no id for it.
std::uint16_t languageIdOfLocale(const std::string& localeName);

// The locale of a Windows language id; nothing for an id ICU does not map.
std::optional<std::string> localeOfLanguageId(std::uint32_t languageId);

// The name of a locale's language, written in the language of
// `displayLocale`, with a capital as a list shows it.
std::optional<std::string> localeDisplayName(const std::string& localeName,
                                             const std::string& displayLocale);

}  // namespace garbolin::linux_backend
