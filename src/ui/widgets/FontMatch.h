// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <memory>
#include <vector>

namespace garbolin::ui {

// One size of a raster (bitmap) family, in pixels: the cell height, by
// which the toolkit files the size and which it then asks the system for as
// a character height, and the character height itself (the cell without its
// internal leading), which the font's point size names.
struct RasterFace {
    int cellHeight = 0;
    int characterHeight = 0;
    friend bool operator==(const RasterFace&, const RasterFace&) = default;
};

// The sizes of an installed raster family; none when the family is not a
// raster one (or the system has no raster fonts).
std::vector<RasterFace> rasterFacesOf(const QString& family);

// The family the system's own font matching draws for a family name, as
// the toolkit's fallback would find it, in one match; empty where the
// system has no such matching and the toolkit is to be asked instead.
QString systemFontMatch(const QString& family);

// The family's name as the system lists it where a font of that family is
// installed; empty where none is, or where the system keeps no such list.
// Reads the list of installed fonts, which costs far less than a match.
QString systemInstalledFamily(const QString& family);

// Reads the system's font configuration on a thread of its own from its
// construction on, so that the reading, the longest step before any text
// is measured, overlaps the toolkit's start; wait() (or the destructor)
// waits for it. Does nothing where the toolkit reads the system's fonts
// itself.
class SystemFontsReading {
  public:
    SystemFontsReading();
    ~SystemFontsReading();
    SystemFontsReading(const SystemFontsReading&) = delete;
    SystemFontsReading& operator=(const SystemFontsReading&) = delete;

    void wait();

  private:
    struct Reading;
    std::unique_ptr<Reading> reading_;
};

}  // namespace garbolin::ui
