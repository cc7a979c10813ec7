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

QString systemInstalledFamily(const QString& /*family*/) {
    return {};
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
