// SPDX-License-Identifier: GPL-3.0-or-later
#include "FontFamilies.h"

#include <memory>
#include <string_view>
#include <unordered_map>

namespace garbolin::linux_backend {

namespace {

// Asks fontconfig for the family, outline flag and format of its fonts and folds the answer into
// one entry per family name, in the order the names first turn up. Each font is classed as raster,
// TrueType or neither, and the classes of a family's faces are merged. The deleters free the
// fontconfig objects on every return, early ones included.
struct DestroyPattern {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
struct DestroyObjectSet {
    void operator()(FcObjectSet* set) const { FcObjectSetDestroy(set); }
};
struct DestroyFontSet {
    void operator()(FcFontSet* set) const { FcFontSetDestroy(set); }
};

// A font that doesn't state its outline flag counts as outline. The raster test comes first, so
// the format matters only for outline fonts: "CFF" counts as TrueType, while "Type 1" or a missing
// format gives 0.
unsigned typeBitsOf(FcPattern* font) {
    FcBool outline = FcFalse;
    if (FcPatternGetBool(font, FC_OUTLINE, 0, &outline) != FcResultMatch) {
        outline = FcTrue;
    }
    if (!outline) {
        return kRasterFontType;
    }
    FcChar8* format = nullptr;
    if (FcPatternGetString(font, FC_FONTFORMAT, 0, &format) != FcResultMatch) {
        return 0;
    }
    const std::string_view name(reinterpret_cast<const char*>(format));
    return (name == "TrueType" || name == "CFF") ? kTrueTypeFontType : 0;
}

}  // namespace

std::vector<FontFamily> listFontFamilies(FcConfig* config) {
    // Null stands for fontconfig's current configuration, which FcInit loads; a configuration
    // passed in skips this.
    if (!config && !FcInit()) {
        return {};
    }
    // An empty pattern matches every font.
    const std::unique_ptr<FcPattern, DestroyPattern> all(FcPatternCreate());
    const std::unique_ptr<FcObjectSet, DestroyObjectSet> objects(
        FcObjectSetBuild(FC_FAMILY, FC_OUTLINE, FC_FONTFORMAT, nullptr));
    if (!all || !objects) {
        return {};
    }
    const std::unique_ptr<FcFontSet, DestroyFontSet> fonts(
        FcFontList(config, all.get(), objects.get()));
    if (!fonts) {
        return {};
    }

    std::vector<FontFamily> families;
    std::unordered_map<std::string_view, std::size_t> indexOfName;
    families.reserve(static_cast<std::size_t>(fonts->nfont));
    indexOfName.reserve(static_cast<std::size_t>(fonts->nfont));
    for (int i = 0; i < fonts->nfont; ++i) {
        FcPattern* font = fonts->fonts[i];
        FcChar8* family = nullptr;
        // Only the first family name counts; a font's further names get no entry.
        if (FcPatternGetString(font, FC_FAMILY, 0, &family) != FcResultMatch || !family ||
            *family == '\0') {
            continue;
        }
        const unsigned bits = typeBitsOf(font);
        // The views point into `fonts`, which outlives the map.
        const std::string_view name(reinterpret_cast<const char*>(family));
        // The size before push_back is the index the new entry will get.
        const auto [it, inserted] = indexOfName.try_emplace(name, families.size());
        if (inserted) {
            families.push_back({std::string(name), bits});
            continue;
        }
        // A family with one outline face is an outline family.
        unsigned& known = families[it->second].typeBits;
        // TrueType replaces any class, 0 replaces only raster, and raster replaces nothing, so the
        // order of the faces doesn't matter: raster, 0, TrueType ends as TrueType either way
        // round.
        if (bits == kTrueTypeFontType || (bits == 0 && known == kRasterFontType)) {
            known = bits;
        }
    }
    return families;
}

}  // namespace garbolin::linux_backend
