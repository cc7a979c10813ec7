// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/FontMatch.h"

#include <windows.h>

#include <string>

namespace garbolin::ui {

namespace {

int CALLBACK collectRasterFace(const LOGFONTW* /*font*/, const TEXTMETRICW* metric, DWORD type,
                               LPARAM faces) {
    if ((type & RASTER_FONTTYPE) != 0) {
        reinterpret_cast<std::vector<RasterFace>*>(faces)->push_back(
            {static_cast<int>(metric->tmHeight),
             static_cast<int>(metric->tmHeight - metric->tmInternalLeading)});
    }
    return 1;
}

int CALLBACK takeFamilyName(const LOGFONTW* font, const TEXTMETRICW* /*metric*/, DWORD /*type*/,
                            LPARAM name) {
    *reinterpret_cast<QString*>(name) = QString::fromWCharArray(font->lfFaceName);
    return 0;  // the first is enough
}

}  // namespace

// The system lists a raster family once for each of its sizes.
std::vector<RasterFace> rasterFacesOf(const QString& family) {
    std::vector<RasterFace> faces;
    const std::wstring name = family.toStdWString();
    if (name.size() >= LF_FACESIZE) {
        return faces;
    }
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    name.copy(wanted.lfFaceName, name.size());
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(screen, &wanted, collectRasterFace, reinterpret_cast<LPARAM>(&faces), 0);
    ReleaseDC(nullptr, screen);
    return faces;
}

// The system's own name of an installed family: it enumerates the family
// only where installed, which a font it is asked for does not show, since
// it then draws another family under the name asked for.
QString systemInstalledFamily(const QString& family) {
    QString installed;
    const std::wstring name = family.toStdWString();
    if (name.empty() || name.size() >= LF_FACESIZE) {
        return installed;
    }
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    name.copy(wanted.lfFaceName, name.size());
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(screen, &wanted, takeFamilyName, reinterpret_cast<LPARAM>(&installed), 0);
    ReleaseDC(nullptr, screen);
    return installed;
}

struct SystemFontsReading::Reading {};

SystemFontsReading::SystemFontsReading() = default;
SystemFontsReading::~SystemFontsReading() = default;
void SystemFontsReading::wait() {}

// Windows maps a family name itself, and the toolkit asks it directly.
QString systemFontMatch(const QString& /*family*/) {
    return {};
}

}  // namespace garbolin::ui
