// SPDX-License-Identifier: GPL-3.0-or-later
#include "DeadKeyColumn.h"

#include "KeyColumn.h"
#include "TableGeometry.h"

namespace garbolin::core {

std::string deadKeySequenceText(std::uint8_t code, const SystemServices& services, bool spanishUi) {
    const auto sequence = services.deadKeySequence(code);
    if (!sequence) {
        return {};
    }
    // The dead key goes by its legend: the system's name of a dead key may
    // be a word ("ACENTO AGUDO") rather than what the key cap shows.
    std::string text = modifierPrefix(sequence->deadKey.shiftState, spanishUi);
    text += sequence->deadKeyLegend.empty()
                ? keyNameOfVirtualKey(sequence->deadKey.virtualKey, services)
                : sequence->deadKeyLegend;
    text += ", ";
    text += modifierPrefix(sequence->secondKey.shiftState, spanishUi);
    text += keyNameOfVirtualKey(sequence->secondKey.virtualKey, services);
    return text;
}

std::vector<TableRow> withDeadKeySequences(std::vector<TableRow> rows,
                                           const SystemServices& services, bool spanishUi) {
    for (std::size_t code = 0; code < rows.size() && code < 256; ++code) {
        std::string& cell = rows[code][kKeyColumn];
        if (cell.empty()) {
            cell = deadKeySequenceText(static_cast<std::uint8_t>(code), services, spanishUi);
        }
    }
    return rows;
}

}  // namespace garbolin::core
