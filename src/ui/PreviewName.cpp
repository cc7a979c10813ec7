// SPDX-License-Identifier: GPL-3.0-or-later
#include "PreviewName.h"

#include <QList>
#include <array>
#include <cstdint>

#include "Utf8Text.h"

#include "core/Preview.h"
#include "core/TableGeometry.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <unicode/uchar.h>
#endif

namespace garbolin::ui {

namespace {

#if defined(_WIN32)
// Windows carries ICU as a system library (Windows 10 1903 and later); its
// C interface is looked up when first needed, and absent on older systems.
using CharNameFunction = std::int32_t(__cdecl*)(std::int32_t, int, char*, std::int32_t, int*);
constexpr int kUnicodeCharName = 0;   // U_UNICODE_CHAR_NAME
constexpr int kExtendedCharName = 2;  // U_EXTENDED_CHAR_NAME

CharNameFunction charNameFunction() {
    static const CharNameFunction function = [] {
        HMODULE icu = LoadLibraryExW(L"icu.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
        return icu == nullptr ? CharNameFunction{}
                              : reinterpret_cast<CharNameFunction>(
                                    reinterpret_cast<void*>(GetProcAddress(icu, "u_charName")));
    }();
    return function;
}

QString charName(char32_t character, int choice) {
    const CharNameFunction function = charNameFunction();
    if (function == nullptr) {
        return QString();
    }
    std::array<char, 128> buffer{};
    int status = 0;
    const std::int32_t length =
        function(static_cast<std::int32_t>(character), choice, buffer.data(),
                 static_cast<std::int32_t>(buffer.size()), &status);
    if (status > 0 || length <= 0 || length >= static_cast<std::int32_t>(buffer.size())) {
        return QString();
    }
    return QString::fromLatin1(buffer.data(), length);
}
#else
constexpr int kUnicodeCharName = U_UNICODE_CHAR_NAME;
constexpr int kExtendedCharName = U_EXTENDED_CHAR_NAME;

QString charName(char32_t character, int choice) {
    std::array<char, 128> buffer{};
    UErrorCode status = U_ZERO_ERROR;
    const std::int32_t length =
        u_charName(static_cast<UChar32>(character), static_cast<UCharNameChoice>(choice),
                   buffer.data(), static_cast<std::int32_t>(buffer.size()), &status);
    if (U_FAILURE(status) || length <= 0 || length >= static_cast<std::int32_t>(buffer.size())) {
        return QString();
    }
    return QString::fromLatin1(buffer.data(), length);
}
#endif

// The part of a control character's table text before its Spanish name:
// the abbreviation and the English name in parentheses.
QString englishControlName(std::string_view text) {
    const std::size_t end = text.find(')');
    const std::string_view english = end == std::string_view::npos ? text : text.substr(0, end + 1);
    return fromUtf8(english);
}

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

QString unicodeCharacterName(char32_t character) {
    const QString name = charName(character, kUnicodeCharName);
    return name.isEmpty() ? charName(character, kExtendedCharName) : name;
}

QString previewAccessibleName(int row, const SystemServices& services) {
    if (row < core::kFirstCodeRow || row > core::kLastCodeRow) {
        return QString();
    }
    const std::string_view control = core::controlCharacterName(row);
    if (!control.empty()) {
        return englishControlName(control);
    }
    const std::string utf8 = services.ansiToUtf8(core::codeOfRow(row));
    const QString text = QString::fromStdString(utf8);
    const QList<uint> characters = text.toUcs4();
    if (characters.size() != 1) {
        return text;
    }
    const char32_t character = characters.front();
    const QString name = unicodeCharacterName(character);
    if (name.isEmpty()) {
        return text;
    }
    return showsNothing(character) ? name : text + QStringLiteral(", ") + name;
}

}  // namespace garbolin::ui
