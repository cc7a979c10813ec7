// SPDX-License-Identifier: GPL-3.0-or-later
#include "FontRules.h"

#include <algorithm>

#include "base/SystemServices.h"

namespace garbolin::core {

namespace {

constexpr std::string_view kRefusedFont = "Arial Unicode MS";
constexpr int kRefusalSelectsIndex = 2;

// Folds the case of ASCII letters and of the Latin-1 capitals (À to Þ but
// ×), which UTF-8 writes as C3 80 to C3 9E, one byte at a time: `previous`
// is the byte before `byte`.
unsigned char foldByte(unsigned char previous, unsigned char byte) {
    if (byte >= 'A' && byte <= 'Z') {
        return static_cast<unsigned char>(byte + ('a' - 'A'));
    }
    if (previous == 0xC3 && byte >= 0x80 && byte <= 0x9E && byte != 0x97) {
        return static_cast<unsigned char>(byte + 0x20);
    }
    return byte;
}

// Three-way comparison of two names, case ignored.
int compareIgnoringCase(std::string_view a, std::string_view b) {
    unsigned char prevA = 0;
    unsigned char prevB = 0;
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const auto byteA = static_cast<unsigned char>(a[i]);
        const auto byteB = static_cast<unsigned char>(b[i]);
        const unsigned char foldedA = foldByte(prevA, byteA);
        const unsigned char foldedB = foldByte(prevB, byteB);
        if (foldedA != foldedB) {
            return foldedA < foldedB ? -1 : 1;
        }
        prevA = byteA;
        prevB = byteB;
    }
    if (a.size() == b.size()) {
        return 0;
    }
    return a.size() < b.size() ? -1 : 1;
}

}  // namespace

int fontTypeTag(unsigned typeBits) {
    if ((typeBits & kRasterFontType) != 0) {
        return kRasterTag;
    }
    if ((typeBits & kTrueTypeFontType) != 0) {
        return kTrueTypeTag;
    }
    return kOtherTag;
}

FontPicture fontPictureOfTag(int tag) {
    switch (tag) {
        case kTrueTypeTag:
            return FontPicture::TrueType;
        case kRasterTag:
            return FontPicture::Raster;
        default:
            return FontPicture::Other;
    }
}

bool fontNameLess(std::string_view a, std::string_view b) {
    return compareIgnoringCase(a, b) < 0;
}

std::vector<FontEntry> buildFontList(const std::vector<FontFamily>& families) {
    std::vector<FontEntry> list;
    list.reserve(families.size());
    for (const FontFamily& family : families) {
        list.push_back(FontEntry{family.faceName, fontTypeTag(family.typeBits)});
    }
    std::stable_sort(list.begin(), list.end(), [](const FontEntry& a, const FontEntry& b) {
        return fontNameLess(a.name, b.name);
    });
    return list;
}

int findFontExact(const std::vector<FontEntry>& list, std::string_view name) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (compareIgnoringCase(list[i].name, name) == 0) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool isRefusedFont(std::string_view chosenName) {
    return chosenName == kRefusedFont;
}

int refuseSelectedFont(std::vector<FontEntry>& list, int selectedIndex) {
    const int remembered = selectedIndex;
    const int count = static_cast<int>(list.size());
    int selected = kRefusalSelectsIndex < count ? kRefusalSelectsIndex : -1;
    if (remembered >= 0 && remembered < count) {
        list.erase(list.begin() + remembered);
        // The list keeps its selection on the same entry: it moves up when
        // an entry before it goes, and is lost when it goes itself.
        if (remembered == selected) {
            selected = -1;
        } else if (selected > remembered) {
            --selected;
        }
    }
    return selected;
}

}  // namespace garbolin::core
