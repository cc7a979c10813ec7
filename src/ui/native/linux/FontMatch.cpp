// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/FontMatch.h"

#include <fontconfig/fontconfig.h>

#include <memory>
#include <thread>

namespace garbolin::ui {

namespace {
struct DestroyPattern {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, DestroyPattern>;
struct DestroyObjectSet {
    void operator()(FcObjectSet* objects) const { FcObjectSetDestroy(objects); }
};
struct DestroyFontSet {
    void operator()(FcFontSet* fonts) const { FcFontSetDestroy(fonts); }
};
}  // namespace

// The pattern the toolkit's fallback sorts by: the family, upright, with
// the configuration's and the default substitutions.
QString systemFontMatch(const QString& family) {
    const Pattern pattern(FcPatternCreate());
    if (!pattern) {
        return {};
    }
    const QByteArray name = family.toUtf8();
    FcPatternAddString(pattern.get(), FC_FAMILY,
                       reinterpret_cast<const FcChar8*>(name.constData()));
    FcPatternAddInteger(pattern.get(), FC_SLANT, FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    const Pattern match(FcFontMatch(nullptr, pattern.get(), &result));
    FcChar8* matched = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FAMILY, 0, &matched) != FcResultMatch ||
        matched == nullptr) {
        return {};
    }
    return QString::fromUtf8(reinterpret_cast<const char*>(matched));
}

// The listing compares family names as fontconfig does (without case and
// blanks); the name must also be the same without case alone.
QString systemInstalledFamily(const QString& family) {
    const Pattern pattern(FcPatternCreate());
    const std::unique_ptr<FcObjectSet, DestroyObjectSet> objects(
        FcObjectSetBuild(FC_FAMILY, nullptr));
    if (!pattern || !objects) {
        return {};
    }
    const QByteArray name = family.toUtf8();
    FcPatternAddString(pattern.get(), FC_FAMILY,
                       reinterpret_cast<const FcChar8*>(name.constData()));
    const std::unique_ptr<FcFontSet, DestroyFontSet> fonts(
        FcFontList(nullptr, pattern.get(), objects.get()));
    if (!fonts) {
        return {};
    }
    for (int font = 0; font < fonts->nfont; ++font) {
        FcChar8* listed = nullptr;
        for (int n = 0;
             FcPatternGetString(fonts->fonts[font], FC_FAMILY, n, &listed) == FcResultMatch; ++n) {
            const QString listedName = QString::fromUtf8(reinterpret_cast<const char*>(listed));
            if (listedName.compare(family, Qt::CaseInsensitive) == 0) {
                return listedName;
            }
        }
    }
    return {};
}

struct SystemFontsReading::Reading {
    std::thread thread;
};

// The configuration read here becomes fontconfig's current one, which the
// toolkit and the matches above use.
SystemFontsReading::SystemFontsReading()
    : reading_(std::make_unique<Reading>(Reading{std::thread([] { FcInit(); })})) {}

SystemFontsReading::~SystemFontsReading() {
    wait();
}

void SystemFontsReading::wait() {
    if (reading_->thread.joinable()) {
        reading_->thread.join();
    }
}

// The toolkit draws the desktop's bitmap fonts at their own sizes, and the
// designed families are outline fonts here.
std::vector<RasterFace> rasterFacesOf(const QString& /*family*/) {
    return {};
}

}  // namespace garbolin::ui
