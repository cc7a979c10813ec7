// SPDX-License-Identifier: GPL-3.0-or-later
#include "StandInFonts.h"

#include <QFontInfo>
#include <QStringList>
#include <QWidget>

#include "native/FontMatch.h"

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

// What the toolkit draws for a family name: the system's match in one step
// where it has one, else the toolkit's own answer.
QString drawnFamily(const QString& name) {
    QString drawn = systemFontMatch(name);
    if (drawn.isEmpty()) {
        drawn = QFontInfo(QFont(name)).family();
    }
    return drawn.isEmpty() || sameFamily(drawn, name) ? name : drawn;
}

// The toolkit's answer for "MS Sans Serif": the family itself where
// installed, else the first installed of its substitutes, else its fallback.
QString dialogFamily() {
    substituteDialogFamily();
    if (systemFontMatch(kDesignedDialogFamily).isEmpty()) {
        return drawnFamily(kDesignedDialogFamily);  // the toolkit asks the system itself
    }
    QStringList candidates{kDesignedDialogFamily};
    candidates += QFont::substitutes(kDesignedDialogFamily);
    for (const QString& candidate : candidates) {
        const QString matched = systemFontMatch(candidate);
        if (sameFamily(matched, candidate)) {
            return matched;
        }
    }
    return drawnFamily(kDesignedDialogFamily);
}

}  // namespace

QString installedFamily(const QString& designed) {
    if (designed.compare(kDesignedDialogFamily, Qt::CaseInsensitive) == 0) {
        static const QString kDialog = dialogFamily();
        return kDialog;
    }
    if (designed.compare(kDesignedTableFamily, Qt::CaseInsensitive) == 0) {
        static const QString kTable = drawnFamily(kDesignedTableFamily);
        return kTable;
    }
    return designed;
}

QFont installedFont(const QFont& designed) {
    QFont font = designed;
    font.setFamily(installedFamily(designed.family()));
    return font;
}

void useInstalledFamilies(QWidget& window) {
    auto replace = [](QWidget& widget) {
        if (!widget.testAttribute(Qt::WA_SetFont)) {
            return;
        }
        const QFont& own = widget.font();
        const QString family = installedFamily(own.family());
        if (family != own.family()) {
            QFont font = own;
            font.setFamily(family);
            widget.setFont(font);
        }
    };
    replace(window);
    for (QWidget* child : window.findChildren<QWidget*>()) {
        replace(*child);
    }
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
