// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpokenCells.h"

#include <QList>
#include <optional>
#include <string_view>

#include "PreviewName.h"
#include "Utf8Text.h"
#include "core/AppTexts.h"
#include "core/Preview.h"
#include "core/SpokenTexts.h"
#include "core/TableGeometry.h"
#include "widgets/TStringGrid.h"

namespace garbolin::ui {

namespace {

// A control character's entry reads "CR (Carriage return)\tRetorno de
// carro": the abbreviation, the English name in parentheses, a tab (or, in
// one entry, two spaces) and the Spanish name.
QString controlName(std::string_view entry, bool spanishUi) {
    std::size_t split = entry.find('\t');
    std::size_t spanish = split + 1;
    if (split == std::string_view::npos) {
        split = entry.find("  ");
        spanish = split + 2;
    }
    const std::string_view english = entry.substr(0, split);
    if (!spanishUi || split == std::string_view::npos) {
        return fromUtf8(english);
    }
    const std::string_view abbreviation = english.substr(0, english.find(" ("));
    return fromUtf8(abbreviation) + QStringLiteral(" (") +
           fromUtf8(entry.substr(spanish)).trimmed() + QLatin1Char(')');
}

bool isCodeRow(int row) {
    return row >= core::kFirstCodeRow && row <= core::kLastCodeRow;
}

// The row's character, when its code stands for one code point.
std::optional<char32_t> characterOfRow(int row, const SystemServices& services) {
    const QList<uint> characters =
        QString::fromStdString(services.ansiToUtf8(core::codeOfRow(row))).toUcs4();
    if (characters.size() != 1) {
        return std::nullopt;
    }
    return characters.front();
}

// The character's own Unicode name; empty for one without (the names made
// up for those, "<private-use-F781>", are not spoken).
QString unicodeName(char32_t character, const SystemServices& services) {
    const QString name = QString::fromStdString(services.characterName(character));
    return name.startsWith(QLatin1Char('<')) ? QString() : name;
}

// The name of a C0 control by its row, or of DEL or a C1 control by its
// character.
std::string_view controlEntry(int row, std::optional<char32_t> character) {
    const std::string_view c0 = core::controlCharacterName(row);
    if (!c0.empty() || !character) {
        return c0;
    }
    return core::controlCodeName(*character);
}

// Whether the code page gives the code a character: a code it leaves
// undefined stands for a private-use character (or, below A0, for the C1
// control of its value, which is named as such).
bool hasCharacter(char32_t character) {
    switch (QChar::category(character)) {
        case QChar::Other_PrivateUse:
        case QChar::Other_NotAssigned:
        case QChar::Other_Surrogate:
            return false;
        default:
            return true;
    }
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
    const std::optional<char32_t> character = characterOfRow(row, services);
    const std::string_view control = controlEntry(row, character);
    if (!control.empty()) {
        return controlName(control, spanishUi);
    }
    if (character && !hasCharacter(*character)) {
        return fromUtf8(core::kUndefinedSpoken.pick(spanishUi));
    }
    return showsNothing(grid.Cells(column, row)) ? previewAccessibleName(row, services) : QString();
}

QString spokenCellDescription(int row, const SystemServices& services) {
    if (!isCodeRow(row)) {
        return QString();
    }
    const std::optional<char32_t> character = characterOfRow(row, services);
    if (!character) {
        return QString();
    }
    if (!hasCharacter(*character)) {
        return QString();  // nothing to tell of it
    }
    const QString name = unicodeName(*character, services);
    const QString codePoint = QString::fromStdString(core::codePointText(*character));
    if (name.isEmpty() || !controlEntry(row, character).empty() ||
        showsNothing(QString::fromUcs4(&*character, 1))) {
        return codePoint;
    }
    return codePoint + QLatin1Char(' ') + name;
}

QString spokenSelectionExtent(const core::GridRect& selection, bool spanishUi) {
    return QString::fromStdString(core::selectionExtentText(selection, spanishUi));
}

}  // namespace garbolin::ui
