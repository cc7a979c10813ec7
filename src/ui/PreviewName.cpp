// SPDX-License-Identifier: GPL-3.0-or-later
#include "PreviewName.h"

#include <QList>

#include "Utf8Text.h"

#include "core/Preview.h"
#include "core/SpokenTexts.h"
#include "core/TableGeometry.h"

namespace garbolin::ui {

namespace {

// The part of a control character's table text before its Spanish name:
// the abbreviation and the English name in parentheses.
QString englishControlName(std::string_view text) {
    const std::size_t end = text.find(')');
    // The +1 keeps the closing parenthesis, and an entry without one is used whole.
    const std::string_view english = end == std::string_view::npos ? text : text.substr(0, end + 1);
    return fromUtf8(english);
}

// Judges by Unicode category, so a no-break space or a zero-width joiner counts as well as the
// plain space.
bool showsNothing(char32_t character) {
    switch (QChar::category(character)) {
        case QChar::Separator_Space:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
        case QChar::Other_Control:
        case QChar::Other_Format:
            return true;
        default:
            return false;
    }
}

}  // namespace

QString previewAccessibleName(int row, const SystemServices& services) {
    if (row < core::kFirstCodeRow || row > core::kLastCodeRow) {
        return QString();
    }
    // Looked up by row before any conversion, so a name found here does not depend on the code
    // page.
    const std::string_view control = core::controlCharacterName(row);
    if (!control.empty()) {
        return englishControlName(control);
    }
    const std::string utf8 = services.ansiToUtf8(core::codeOfRow(row));
    const QString text = QString::fromStdString(utf8);
    const QList<uint> characters = text.toUcs4();
    // Code points are counted, so a surrogate pair is one character; an empty or longer conversion
    // goes back as it is, which also keeps front() off an empty list.
    if (characters.size() != 1) {
        return text;
    }
    const char32_t character = characters.front();
    const std::string_view otherControl = core::controlCodeName(character);
    if (!otherControl.empty()) {
        return englishControlName(otherControl);
    }
    // Tested before the name lookup, where an empty or bracketed name would return the bare
    // private-use character.
    if (QChar::category(character) == QChar::Other_PrivateUse) {
        return fromUtf8(core::kUndefinedSpoken.english);  // a code the page leaves undefined
    }
    const QString name = QString::fromStdString(services.characterName(character));
    if (name.isEmpty() || name.startsWith(QLatin1Char('<'))) {
        return text;
    }
    // With a blank character the text would add only a stray comma before the name.
    return showsNothing(character) ? name : text + QStringLiteral(", ") + name;
}

}  // namespace garbolin::ui
