// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpokenCells.h"

#include <QList>
#include <string_view>

#include "PreviewName.h"
#include "Utf8Text.h"
#include "core/AppTexts.h"
#include "core/Preview.h"
#include "core/TableGeometry.h"
#include "widgets/TStringGrid.h"

namespace garbolin::ui {

namespace {

// A control character's entry reads "CR (Carriage return)\tRetorno de
// carro": the abbreviation, the English name in parentheses, a tab and the
// Spanish name.
QString controlName(std::string_view entry, bool spanishUi) {
    // Without a tab, substr up to npos takes the whole entry, which then serves as the English
    // name in either language.
    const std::size_t tab = entry.find('\t');
    const std::string_view english = entry.substr(0, tab);
    if (!spanishUi || tab == std::string_view::npos) {
        return fromUtf8(english);
    }
    // For the Spanish interface "CR (Carriage return)\tRetorno de carro" gives "CR" and "Retorno
    // de carro", joined as "CR (Retorno de carro)".
    const std::string_view abbreviation = english.substr(0, english.find(" ("));
    return fromUtf8(abbreviation) + QStringLiteral(" (") + fromUtf8(entry.substr(tab + 1)) +
           QLatin1Char(')');
}

// One printable character that is not a space is enough to make the text readable. Empty text
// never enters the loop and counts as showing nothing.
bool showsNothing(const QString& text) {
    for (const char32_t character : text.toUcs4()) {
        if (QChar::isPrint(character) && !QChar::isSpace(character)) {
            return false;
        }
    }
    return true;
}

bool isCodeRow(int row) {
    return row >= core::kFirstCodeRow && row <= core::kLastCodeRow;
}

}  // namespace

QString spokenCellName(const TStringGrid& grid, int column, int row, const SystemServices& services,
                       bool spanishUi) {
    if (!isCodeRow(row)) {
        return QString();
    }
    if (column == core::kKeyColumn) {
        return grid.Cells(column, row).isEmpty() ? fromUtf8(core::kNoKeySpoken.pick(spanishUi))
                                                 : QString();
    }
    if (column != core::kCharacterColumn) {
        return QString();
    }
    // Control characters are settled before the blank test below, because previewAccessibleName
    // knows nothing of the interface language and would give the English name even when spanishUi
    // is set.
    const std::string_view control = core::controlCharacterName(row);
    if (!control.empty()) {
        return controlName(control, spanishUi);
    }
    return showsNothing(grid.Cells(column, row)) ? previewAccessibleName(row, services) : QString();
}

QString spokenCellDescription(int column, int row, const SystemServices& services) {
    // The row test comes before the table lookup, so only code rows reach controlCharacterName and
    // codeOfRow.
    if (column != core::kCharacterColumn || !isCodeRow(row) ||
        !core::controlCharacterName(row).empty()) {
        return QString();
    }
    const QList<uint> characters =
        QString::fromStdString(services.ansiToUtf8(core::codeOfRow(row))).toUcs4();
    // characterName takes a single code point, so a byte that converts to none or to several gets
    // no description.
    return characters.size() == 1
               ? QString::fromStdString(services.characterName(characters.front()))
               : QString();
}

}  // namespace garbolin::ui
