// SPDX-License-Identifier: GPL-3.0-or-later
#include "StandInFonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <utility>

#include "widgets/FontMatch.h"

namespace garbolin::ui {

namespace {

// Families drawn to Arial's widths, as fontconfig's metric aliases know
// them, in its order of preference.
const QStringList& arialMetricFamilies() {
    static const QStringList kFamilies = {QStringLiteral("Liberation Sans"),
                                          QStringLiteral("Arimo")};
    return kFamilies;
}

// Where the system lacks "MS Sans Serif", the toolkit is to try Arial and
// the families of Arial's widths before its own fallback. Does nothing
// where substitutes are already set.
void substituteDialogFamily() {
    if (!QFont::substitutes(kDesignedDialogFamily).isEmpty()) {
        return;
    }
    QStringList substitutes{kDesignedTableFamily};
    substitutes += arialMetricFamilies();
    QFont::insertSubstitutions(kDesignedDialogFamily, substitutes);
}

bool sameFamily(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The system's matches asked while the stand-ins are resolved, each name
// once: a match runs the whole font configuration and weighs every
// installed font.
class SystemMatches {
  public:
    QString of(const QString& family) {
        for (const auto& [name, match] : asked_) {
            if (name == family) {
                return match;
            }
        }
        QString match = systemFontMatch(family);
        asked_.emplace_back(family, match);
        return match;
    }

  private:
    std::vector<std::pair<QString, QString>> asked_;
};

// What the toolkit draws for a family name: the system's match in one step
// where it has one, else the toolkit's own answer.
QString drawnFamily(const QString& name, SystemMatches& matches) {
    QString drawn = matches.of(name);
    if (drawn.isEmpty()) {
        drawn = QFontInfo(QFont(name)).family();
    }
    return drawn.isEmpty() || sameFamily(drawn, name) ? name : drawn;
}

// The toolkit's answer for "MS Sans Serif": the family itself where
// installed, else the first installed of its substitutes, else its fallback.
QString dialogFamily(SystemMatches& matches) {
    substituteDialogFamily();
    // A system without matches (the table's family, needed anyway, tells)
    // is asked by the toolkit itself.
    if (matches.of(kDesignedTableFamily).isEmpty()) {
        return drawnFamily(kDesignedDialogFamily, matches);
    }
    QStringList candidates{kDesignedDialogFamily};
    candidates += QFont::substitutes(kDesignedDialogFamily);
    for (const QString& candidate : candidates) {
        const QString installed = systemInstalledFamily(candidate);
        if (!installed.isEmpty()) {
            return installed;
        }
    }
    return drawnFamily(kDesignedDialogFamily, matches);
}

// The toolkit's answer for "Arial"; where the system lacks Arial and draws
// a family not of Arial's widths for it (Windows draws its own default,
// often a serif), the first installed family of Arial's widths, which the
// font list starts with too.
QString tableFamily(SystemMatches& matches) {
    const QString drawn = drawnFamily(kDesignedTableFamily, matches);
    if (arialMetricFamilies().contains(drawn, Qt::CaseInsensitive) ||
        !systemInstalledFamily(kDesignedTableFamily).isEmpty()) {
        return drawn;
    }
    for (const QString& compatible : arialMetricFamilies()) {
        const QString installed = systemInstalledFamily(compatible);
        if (!installed.isEmpty()) {
            return installed;
        }
    }
    return drawn;
}

struct StandIns {
    QString dialog;
    QString table;
};

// Both stand-ins at once, as the main window uses both.
const StandIns& standIns() {
    static const StandIns kStandIns = [] {
        SystemMatches matches;
        StandIns found;
        found.dialog = dialogFamily(matches);
        found.table = tableFamily(matches);
        return found;
    }();
    return kStandIns;
}

}  // namespace

QString installedFamily(const QString& designed) {
    if (designed.compare(kDesignedDialogFamily, Qt::CaseInsensitive) == 0) {
        return standIns().dialog;
    }
    if (designed.compare(kDesignedTableFamily, Qt::CaseInsensitive) == 0) {
        return standIns().table;
    }
    return designed;
}

bool rasterFaceDrawsAt(const std::vector<RasterFace>& faces, int characterHeight) {
    const auto cell = std::find_if(faces.begin(), faces.end(), [&](const RasterFace& face) {
        return face.cellHeight == characterHeight;
    });
    const auto character = std::find_if(faces.begin(), faces.end(), [&](const RasterFace& face) {
        return face.characterHeight == characterHeight;
    });
    return cell != faces.end() && character != faces.end();
}

namespace {

// The raster faces of the family drawn for "MS Sans Serif", asked once.
const std::vector<RasterFace>& dialogRasterFaces() {
    static const std::vector<RasterFace> kFaces =
        rasterFacesOf(installedFamily(kDesignedDialogFamily));
    return kFaces;
}

// Whether the primary screen draws the layout at the scale it was made at:
// a raster face does not grow with the layout's other sizes.
bool unscaledScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen == nullptr || screen->devicePixelRatio() == 1.0;
}

// A point size's character height in device pixels on the primary screen.
int characterHeightOf(qreal pointSize) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal dpi =
        screen != nullptr ? screen->logicalDotsPerInchY() * screen->devicePixelRatio() : 96.0;
    return static_cast<int>(std::lround(pointSize * dpi / 72.0));
}

}  // namespace

QFont installedFont(const QFont& designed) {
    QFont font = designed;
    font.setFamily(installedFamily(designed.family()));
    if (!sameFamily(designed.family(), kDesignedDialogFamily) || designed.pointSizeF() <= 0) {
        return font;
    }
    const std::vector<RasterFace>& faces = dialogRasterFaces();
    if (faces.empty() ||
        (unscaledScreen() && rasterFaceDrawsAt(faces, characterHeightOf(designed.pointSizeF())))) {
        return font;
    }
    static const bool kOutlineInstalled = QFontDatabase::hasFamily(kDialogOutlineFamily);
    if (kOutlineInstalled) {
        font.setFamily(kDialogOutlineFamily);
        return font;
    }
    // Else Arial or a family of its widths, whose widths are close to the
    // outline face's, else an outline face of the same name, where the
    // system has one.
    const QString arialWidths = installedFamily(kDesignedTableFamily);
    if (sameFamily(arialWidths, kDesignedTableFamily) ||
        arialMetricFamilies().contains(arialWidths, Qt::CaseInsensitive)) {
        font.setFamily(arialWidths);
    } else {
        font.setStyleStrategy(QFont::PreferOutline);
    }
    return font;
}

void useInstalledFamilies(QWidget& window) {
    auto replace = [](QWidget& widget) {
        if (!widget.testAttribute(Qt::WA_SetFont)) {
            return;
        }
        const QFont& own = widget.font();
        const QFont font = installedFont(own);
        if (font != own) {
            widget.setFont(font);
        }
    };
    replace(window);
    for (QWidget* child : window.findChildren<QWidget*>()) {
        replace(*child);
    }
}

void useInstalledApplicationFamily() {
    const QFont font = QGuiApplication::font();
    const QString drawn = systemFontMatch(font.family());
    if (drawn.isEmpty() || sameFamily(drawn, font.family())) {
        return;
    }
    QFont installed = font;
    installed.setFamily(drawn);
    QGuiApplication::setFont(installed);
}

QString arialCompatibleFamily() {
    const QString drawn = installedFamily(kDesignedTableFamily);
    return arialMetricFamilies().contains(drawn, Qt::CaseInsensitive) ? drawn : QString();
}

StartupFont startupFont(const std::vector<core::FontEntry>& fonts) {
    const int arial = core::findFontExact(fonts, core::kPreferredFontName);
    if (arial >= 0) {
        return {arial, true};
    }
    for (const QString& compatible : arialMetricFamilies()) {
        const int index = core::findFontExact(fonts, compatible.toStdString());
        if (index >= 0) {
            return {index, true};
        }
    }
    return {fonts.empty() ? -1 : 0, false};
}

}  // namespace garbolin::ui
