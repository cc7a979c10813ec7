// SPDX-License-Identifier: GPL-3.0-or-later
#include "IcuLibrary.h"

#include <unicode/uvernum.h>

#include <memory>

#include "platform/linux/LoadedLibrary.h"

namespace garbolin::linux_backend {

namespace {

// ICU's libraries and calls carry its major version in their names:
// u_charName is u_charName_72 in libicuuc.so.72; the headers' macros give
// the names of the version built against.
#define GARBOLIN_TEXT(x) #x
// Two steps are needed because # turns its argument into text unexpanded:
// GARBOLIN_TEXT(u_charName) alone gives "u_charName", without the version suffix that the headers'
// macro adds.
#define GARBOLIN_EXPANDED_TEXT(x) GARBOLIN_TEXT(x)
#define GARBOLIN_ICU_SYMBOL(call) GARBOLIN_EXPANDED_TEXT(call)
#define GARBOLIN_ICU_LIBRARY(name) "lib" name ".so." GARBOLIN_EXPANDED_TEXT(U_ICU_VERSION_MAJOR_NUM)

// All or nothing: a caller that gets a struct may use each of its calls without testing it for
// null. complete() is asked after the last bind, so that it can answer for all of them.
std::unique_ptr<const IcuCommon> loadCommon() {
    LoadedLibrary library(GARBOLIN_ICU_LIBRARY("icuuc"));
    auto calls = std::make_unique<IcuCommon>();
    library.bind(calls->charName, GARBOLIN_ICU_SYMBOL(u_charName));
    library.bind(calls->strToUtf8, GARBOLIN_ICU_SYMBOL(u_strToUTF8));
    library.bind(calls->addLikelySubtags, GARBOLIN_ICU_SYMBOL(uloc_addLikelySubtags));
    library.bind(calls->getLanguage, GARBOLIN_ICU_SYMBOL(uloc_getLanguage));
    library.bind(calls->getCountry, GARBOLIN_ICU_SYMBOL(uloc_getCountry));
    library.bind(calls->getScript, GARBOLIN_ICU_SYMBOL(uloc_getScript));
    library.bind(calls->getLcid, GARBOLIN_ICU_SYMBOL(uloc_getLCID));
    library.bind(calls->getLocaleForLcid, GARBOLIN_ICU_SYMBOL(uloc_getLocaleForLCID));
    // The move is written out because a local inside a conditional expression is not moved by
    // itself on return, and a unique_ptr cannot be copied.
    return library.complete() ? std::move(calls) : nullptr;
}

std::unique_ptr<const IcuDisplayNames> loadDisplayNames() {
    LoadedLibrary library(GARBOLIN_ICU_LIBRARY("icui18n"));
    auto calls = std::make_unique<IcuDisplayNames>();
    library.bind(calls->openForContext, GARBOLIN_ICU_SYMBOL(uldn_openForContext));
    library.bind(calls->close, GARBOLIN_ICU_SYMBOL(uldn_close));
    library.bind(calls->localeDisplayName, GARBOLIN_ICU_SYMBOL(uldn_localeDisplayName));
    return library.complete() ? std::move(calls) : nullptr;
}

}  // namespace

// The first call loads the library, and the language holds concurrent first callers until that is
// done. A failure is kept as well: a null result stays null until the program ends, with no second
// try.
const IcuCommon* IcuCommon::get() {
    static const std::unique_ptr<const IcuCommon> kLoaded = loadCommon();
    return kLoaded.get();
}

const IcuDisplayNames* IcuDisplayNames::get() {
    static const std::unique_ptr<const IcuDisplayNames> kLoaded = loadDisplayNames();
    return kLoaded.get();
}

}  // namespace garbolin::linux_backend
