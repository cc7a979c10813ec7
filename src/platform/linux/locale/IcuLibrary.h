// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// ICU, opened when one of its calls is first needed. The terminal table
// answers its usual questions from tables made from ICU when the program
// was built (IcuTables.h); ICU itself is loaded only for the rest (a locale
// name the tables lack, display names, character names).

#include <unicode/uchar.h>
#include <unicode/uldnames.h>
#include <unicode/uloc.h>
#include <unicode/ustring.h>

namespace garbolin::linux_backend {

// The calls of ICU's common library.
struct IcuCommon {
    decltype(&u_charName) charName = nullptr;
    decltype(&u_strToUTF8) strToUtf8 = nullptr;
    decltype(&uloc_addLikelySubtags) addLikelySubtags = nullptr;
    decltype(&uloc_getLanguage) getLanguage = nullptr;
    decltype(&uloc_getCountry) getCountry = nullptr;
    decltype(&uloc_getScript) getScript = nullptr;
    decltype(&uloc_getLCID) getLcid = nullptr;
    decltype(&uloc_getLocaleForLCID) getLocaleForLcid = nullptr;

    // Null when the library or one of its calls is missing.
    static const IcuCommon* get();
};

// The calls of ICU's internationalisation library: locale display names.
struct IcuDisplayNames {
    decltype(&uldn_openForContext) openForContext = nullptr;
    decltype(&uldn_close) close = nullptr;
    decltype(&uldn_localeDisplayName) localeDisplayName = nullptr;

    static const IcuDisplayNames* get();
};

}  // namespace garbolin::linux_backend
