// SPDX-License-Identifier: GPL-3.0-or-later
#include "MetricFonts.h"

#include <QFont>
#include <QFontInfo>
#include <QStringList>

namespace garbolin::ui {

namespace {

// Families drawn to Arial's widths, as fontconfig's metric aliases know them.
const QStringList& arialMetricFamilies() {
    static const QStringList kFamilies = {QStringLiteral("Liberation Sans"),
                                          QStringLiteral("Arimo")};
    return kFamilies;
}

}  // namespace

QString arialCompatibleFamily() {
    const QString drawn = QFontInfo(QFont(QStringLiteral("Arial"))).family();
    // QFontInfo reports the family actually resolved, where QFont would only repeat the name asked
    // for. Where Arial itself is resolved, the answer is empty too, since the list holds only its
    // look-alikes.
    return arialMetricFamilies().contains(drawn, Qt::CaseInsensitive) ? drawn : QString();
}

void useMetricCompatibleFonts() {
    const QString designed = QStringLiteral("MS Sans Serif");
    // A second call also ends here, because the first has filled the list.
    if (!QFont::substitutes(designed).isEmpty()) {
        return;
    }
    QStringList substitutes{QStringLiteral("Arial")};
    substitutes += arialMetricFamilies();
    QFont::insertSubstitutions(designed, substitutes);
}

StartupFont startupFont(const std::vector<core::FontEntry>& fonts) {
    const int arial = core::findFontExact(fonts, core::kPreferredFontName);
    if (arial >= 0) {
        return {arial, true};
    }
    // Resolving a family does not put it in the given list, so it is looked up there as well, and
    // a miss falls through to the first entry.
    const QString compatible = arialCompatibleFamily();
    if (!compatible.isEmpty()) {
        const int index = core::findFontExact(fonts, compatible.toStdString());
        if (index >= 0) {
            return {index, true};
        }
    }
    // With entries but no match this gives {0, false}, and with none {-1, false}.
    return {fonts.empty() ? -1 : 0, false};
}

}  // namespace garbolin::ui
