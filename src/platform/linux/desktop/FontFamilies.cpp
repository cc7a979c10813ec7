// SPDX-License-Identifier: GPL-3.0-or-later
#include "FontFamilies.h"

#include <memory>
#include <string_view>
#include <unordered_map>

#include "platform/linux/LoadedLibrary.h"

namespace garbolin::linux_backend {

namespace {

// fontconfig, opened when the font list is first asked for: a program that
// never lists fonts (the terminal table) neither links nor loads it and the
// libraries it brings. The windows' toolkit has it loaded already.
struct Fontconfig {
    // decltype takes each signature from fontconfig's header without using the function, so no
    // link to the library arises. Each pointer is filled by the bind call in load().
    decltype(&FcInit) init = nullptr;
    decltype(&FcPatternCreate) patternCreate = nullptr;
    decltype(&FcPatternDestroy) patternDestroy = nullptr;
    decltype(&FcObjectSetCreate) objectSetCreate = nullptr;
    decltype(&FcObjectSetAdd) objectSetAdd = nullptr;
    decltype(&FcObjectSetDestroy) objectSetDestroy = nullptr;
    decltype(&FcFontList) fontList = nullptr;
    decltype(&FcFontSetDestroy) fontSetDestroy = nullptr;
    decltype(&FcPatternGetString) patternGetString = nullptr;
    decltype(&FcPatternGetBool) patternGetBool = nullptr;

    // Null when the library or one of its calls is missing.
    static const Fontconfig* get() {
        // Loaded on the first call only, even with several threads. A null result is kept as well,
        // so a failed load is not tried again.
        static const std::unique_ptr<const Fontconfig> kLoaded = load();
        return kLoaded.get();
    }

  private:
    static std::unique_ptr<const Fontconfig> load() {
        // The library stays loaded for the process, as the toolkit keeps it.
        LoadedLibrary library("libfontconfig.so.1");
        auto calls = std::make_unique<Fontconfig>();
        library.bind(calls->init, "FcInit");
        library.bind(calls->patternCreate, "FcPatternCreate");
        library.bind(calls->patternDestroy, "FcPatternDestroy");
        library.bind(calls->objectSetCreate, "FcObjectSetCreate");
        library.bind(calls->objectSetAdd, "FcObjectSetAdd");
        library.bind(calls->objectSetDestroy, "FcObjectSetDestroy");
        library.bind(calls->fontList, "FcFontList");
        library.bind(calls->fontSetDestroy, "FcFontSetDestroy");
        library.bind(calls->patternGetString, "FcPatternGetString");
        library.bind(calls->patternGetBool, "FcPatternGetBool");
        // A partly filled table is never handed out: one missing symbol gives null, so callers
        // check the table once and not each pointer.
        return library.complete() ? std::move(calls) : nullptr;
    }
};

// Gives the type bits of a single face; listFontFamilies merges them over the faces of a family.
unsigned typeBitsOf(const Fontconfig& fc, FcPattern* font) {
    FcBool outline = FcFalse;
    // A face that does not say whether it has outlines counts as an outline face.
    if (fc.patternGetBool(font, FC_OUTLINE, 0, &outline) != FcResultMatch) {
        outline = FcTrue;
    }
    if (!outline) {
        return kRasterFontType;
    }
    FcChar8* format = nullptr;
    if (fc.patternGetString(font, FC_FONTFORMAT, 0, &format) != FcResultMatch) {
        return 0;
    }
    // fontconfig reports OpenType fonts with PostScript outlines as "CFF", so they get the
    // TrueType bit too. A "Type 1" face gets 0, neither bit.
    const std::string_view name(reinterpret_cast<const char*>(format));
    return (name == "TrueType" || name == "CFF") ? kTrueTypeFontType : 0;
}

}  // namespace

std::vector<FontFamily> listFontFamilies(FcConfig* config) {
    const Fontconfig* fc = Fontconfig::get();
    // Only the current configuration needs FcInit; a configuration passed in is used as it is.
    if (fc == nullptr || (!config && !fc->init())) {
        return {};
    }
    auto destroyPattern = [fc](FcPattern* pattern) { fc->patternDestroy(pattern); };
    auto destroyObjects = [fc](FcObjectSet* set) { fc->objectSetDestroy(set); };
    auto destroyFonts = [fc](FcFontSet* set) { fc->fontSetDestroy(set); };
    // A pattern without properties matches every font.
    const std::unique_ptr<FcPattern, decltype(destroyPattern)> all(fc->patternCreate(),
                                                                   destroyPattern);
    const std::unique_ptr<FcObjectSet, decltype(destroyObjects)> objects(fc->objectSetCreate(),
                                                                         destroyObjects);
    // The listed patterns carry only the properties named in this set, so whatever the loop and
    // typeBitsOf read has to be added here.
    if (!all || !objects || !fc->objectSetAdd(objects.get(), FC_FAMILY) ||
        !fc->objectSetAdd(objects.get(), FC_OUTLINE) ||
        !fc->objectSetAdd(objects.get(), FC_FONTFORMAT)) {
        return {};
    }
    // Declared before the map below and so destroyed after it. The set owns the patterns and the
    // strings that patternGetString hands out, so those are not freed one by one.
    const std::unique_ptr<FcFontSet, decltype(destroyFonts)> fonts(
        fc->fontList(config, all.get(), objects.get()), destroyFonts);
    if (!fonts) {
        return {};
    }

    std::vector<FontFamily> families;
    // Maps a family name to its position in `families`; positions stay right when the vector
    // grows.
    std::unordered_map<std::string_view, std::size_t> indexOfName;
    families.reserve(static_cast<std::size_t>(fonts->nfont));
    indexOfName.reserve(static_cast<std::size_t>(fonts->nfont));
    for (int i = 0; i < fonts->nfont; ++i) {
        FcPattern* font = fonts->fonts[i];
        FcChar8* family = nullptr;
        // Index 0 asks for the first of the family's names; a face without one is left out.
        if (fc->patternGetString(font, FC_FAMILY, 0, &family) != FcResultMatch || !family ||
            *family == '\0') {
            continue;
        }
        const unsigned bits = typeBitsOf(*fc, font);
        // The views point into `fonts`, which outlives the map.
        const std::string_view name(reinterpret_cast<const char*>(family));
        // families.size() is the position a new family is about to take. For a known name the map
        // stays as it is, and `it` gives the position of the earlier entry.
        const auto [it, inserted] = indexOfName.try_emplace(name, families.size());
        if (inserted) {
            families.push_back({std::string(name), bits});
            continue;
        }
        // A family with one outline face is an outline family.
        unsigned& known = families[it->second].typeBits;
        // The TrueType bit wins over 0, and 0 over the raster bit, whatever the order of the
        // faces: raster, 0, TrueType ends as TrueType, and so does TrueType followed by raster.
        if (bits == kTrueTypeFontType || (bits == 0 && known == kRasterFontType)) {
            known = bits;
        }
    }
    return families;
}

}  // namespace garbolin::linux_backend
