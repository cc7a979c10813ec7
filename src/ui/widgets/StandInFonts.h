// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>
#include <vector>

#include "core/FontRules.h"

class QWidget;

namespace garbolin::ui {

// The Windows families the windows are laid out in.
inline constexpr QLatin1StringView kDesignedDialogFamily{"MS Sans Serif"};
inline constexpr QLatin1StringView kDesignedTableFamily{"Arial"};

// The installed family that draws a designed family: the family itself
// where the system has it; else, for "MS Sans Serif", Arial or the family
// of Arial's widths, so that captions keep the widths the windows were laid
// out for; else the family the toolkit would fall back on. Resolved once
// per designed name and process: a font that names an installed family
// spares the toolkit its search through every family for one it lacks,
// which grows with the number of installed families. Any other name is
// returned as it is.
QString installedFamily(const QString& designed);

// The font drawn for a font of the layout: the same with its family
// replaced by the installed family.
QFont installedFont(const QFont& designed);

// Gives the window and each of its widgets whose own font names a designed
// family the installed family instead. Call after the form has set its
// fonts and before anything measures text.
void useInstalledFamilies(QWidget& window);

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
