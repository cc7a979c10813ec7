// SPDX-License-Identifier: GPL-3.0-or-later
#include "TableOutput.h"

#include <array>
#include <cstdio>

#include "base/Bilingual.h"
#include "base/Utf8Encoding.h"
#include "core/CopyText.h"
#include "core/DeadKeyColumn.h"
#include "core/KeyboardPanel.h"
#include "core/TableGeometry.h"
#include "core/TableRows.h"
#include "core/Utf8.h"

namespace garbolin::cli {

namespace {

// Renders the character table and the information lines as UTF-8 strings and leaves the writing to
// the caller. The table path builds the rows, optionally passes them through the dead-key step,
// makes each cell visible when the target is a terminal, and only then joins them with the copy
// routine. Information values take the same cell conversion, whatever the output goes to.
constexpr Bilingual kSystemLanguageLabel = {"Idioma del Sistema: ", "System language: "};
constexpr Bilingual kKeyboardLanguageLabel = {"Idioma del Teclado: ", "Keyboard language: "};
constexpr Bilingual kKeyboardTypeLabel = {"Tipo de Teclado: ", "Keyboard type: "};
constexpr Bilingual kInterfaceLanguageLabel = {"Idioma de la interfaz: ", "Interface language: "};
constexpr Bilingual kInterfaceLanguageName = {"Español", "English"};

// The length of the UTF-8 sequence at the start of `text`, 0 when it is no
// well-formed sequence.
std::size_t sequenceLength(std::string_view text) {
    const auto first = utf8DecodeFirst(text);
    return first ? first->length : 0;
}

// Drops a CR only when an LF follows directly, so "a\r\nb" becomes "a\nb"; a lone CR, also one at
// the very end, stays.
void replaceLineEnds(std::string& text) {
    std::string lines;
    lines.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            continue;
        }
        lines += text[i];
    }
    text = std::move(lines);
}

}  // namespace

// Consumes the cell from the front, one character or one bad byte per round. LF becomes U+240A and
// tab U+2409, so no cell can break a line or shift a column.
std::string terminalVisible(std::string_view cell) {
    std::string visible;
    visible.reserve(cell.size());
    while (!cell.empty()) {
        const auto byte = static_cast<unsigned char>(cell.front());
        const std::size_t length = sequenceLength(cell);
        if (byte < 0x20 || byte == 0x7F) {
            visible += utf8Encode(byte == 0x7F ? U'\u2421' : U'\u2400' + byte);
        } else if (length == 2 && byte == 0xC2 && static_cast<unsigned char>(cell[1]) < 0xA0) {
            // U+0080 to U+009F are encoded as C2 followed by a byte equal to the code itself, so
            // C2 81 gives "<81>". Two digits and the terminating zero fit in the buffer.
            std::array<char, 5> code{};
            std::snprintf(code.data(), code.size(), "%02X", static_cast<unsigned char>(cell[1]));
            visible.append("<").append(code.data()).append(">");
        } else if (length == 0) {
            visible += utf8Encode(U'\uFFFD');
            // The length is 0 here, so one byte must be removed explicitly or the loop would never
            // end.
            cell.remove_prefix(1);
            continue;
        } else {
            visible.append(cell.substr(0, length));
        }
        cell.remove_prefix(length);
    }
    return visible;
}

std::string tableText(const SystemServices& services, bool spanishUi, Destination destination,
                      KeyCells keyCells) {
    std::vector<core::TableRow> rows = core::buildTableRows(services, spanishUi);
    if (keyCells == KeyCells::WithDeadKeys) {
        rows = core::withDeadKeySequences(std::move(rows), services, spanishUi);
    }
    if (destination == Destination::Terminal) {
        // Must run before the cells are joined: afterwards the line ends would be turned into
        // symbols too.
        for (core::TableRow& row : rows) {
            for (std::string& cell : row) {
                cell = terminalVisible(cell);
            }
        }
    }
    // Holds the rows by reference, so they must outlive the call that reads through it.
    const core::CellReader cell = [&rows](int column, int row) -> const std::string& {
        return rows[core::codeOfRow(row)][static_cast<std::size_t>(column)];
    };
    std::string text = core::buildCopyText(core::normalized(core::kSelectAllCorners), cell);
    if (destination == Destination::Terminal) {
        // The cells hold no CR any more: every CR LF left ends a line.
        replaceLineEnds(text);
    }
    return text;
}

std::string infoText(const SystemServices& services, bool spanishUi) {
    std::string text;
    // A value is one line of text whatever the system names.
    const auto line = [&text](std::string_view label, const std::string& value) {
        text.append(label).append(terminalVisible(value)).append("\n");
    };
    line(kSystemLanguageLabel.pick(spanishUi), core::systemLanguageName(services));
    line(kKeyboardLanguageLabel.pick(spanishUi), core::keyboardLanguageName(services));
    line(kKeyboardTypeLabel.pick(spanishUi), core::keyboardTypeText(services, spanishUi));
    line(kInterfaceLanguageLabel.pick(spanishUi),
         std::string(kInterfaceLanguageName.pick(spanishUi)));
    return text;
}

}  // namespace garbolin::cli
