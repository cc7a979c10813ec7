// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>
#include <vector>

#include "core/FontRules.h"
#include "widgets/FontMatch.h"

class QWidget;

namespace garbolin::ui {

// The Windows families the windows are laid out in.
inline constexpr QLatin1StringView kDesignedDialogFamily{"MS Sans Serif"};
inline constexpr QLatin1StringView kDesignedTableFamily{"Arial"};
// The outline family made to "MS Sans Serif"'s sizes, for the sizes its
// raster faces cannot be drawn at.
inline constexpr QLatin1StringView kDialogOutlineFamily{"Microsoft Sans Serif"};

// The installed family that draws a designed family: the family itself
// where the system has it; else, for "MS Sans Serif", Arial or the family
// of Arial's widths, so that captions keep the widths the windows were laid
// out for; else the family the toolkit would fall back on. Resolved once
// per designed name and process: a font that names an installed family
// spares the toolkit its search through every family for one it lacks,
// which grows with the number of installed families. Any other name is
// returned as it is.
QString installedFamily(const QString& designed);

// Whether the toolkit draws a raster family with the face made for a
// character height (in device pixels): it files the faces by cell height,
// takes the cell height nearest to the one asked for and asks the system
// for that as a character height, so the right face comes only where one
// face's cell height and another's (or its own) character height are both
// the height wanted. (The 8-point "MS Sans Serif" at 96 DPI, 11 pixels,
// would come as the 10-point face.)
bool rasterFaceDrawsAt(const std::vector<RasterFace>& faces, int characterHeight);

// The font drawn for a font of the layout: the same with its family
// replaced by the installed family; where that is a raster family that
// cannot be drawn at the font's size on the primary screen, or the screen
// scales the layout (a raster face keeps its own widths), its outline
// family ("Microsoft Sans Serif" for "MS Sans Serif") at the same point
// size, else Arial or the family of Arial's widths, else an outline face of
// the same name where the system has one.
QFont installedFont(const QFont& designed);

// Gives the window and each of its widgets whose own font names a designed
// family the installed family at its size instead. Call after the form has set its
// fonts and before anything measures text.
void useInstalledFamilies(QWidget& window);

// Names the application's font (the desktop's, which menus, help bubbles
// and message boxes are drawn in) by the installed family the system draws
// for it, where it names one the system only aliases, as "Sans Serif": the
// toolkit finds the same family for the alias only after sorting every
// installed family for it. Call before any window is made.
void useInstalledApplicationFamily();

// The family the system draws for "Arial" when it is one made to Arial's
// widths (Liberation Sans, Arimo); empty otherwise.
QString arialCompatibleFamily();

// The entry the font list starts with: "Arial", else the first entry of a
// family made to Arial's widths (which counts as Arial; in fontconfig's
// order of preference), else the first entry; -1 for an empty list. Read
// from the list alone.
struct StartupFont {
    int index = -1;
    bool arial = false;
};
StartupFont startupFont(const std::vector<core::FontEntry>& fonts);

}  // namespace garbolin::ui
