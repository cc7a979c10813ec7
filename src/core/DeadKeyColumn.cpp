// SPDX-License-Identifier: GPL-3.0-or-later
#include "DeadKeyColumn.h"

#include "KeyColumn.h"
#include "TableGeometry.h"

namespace garbolin::core {

namespace {

// The key's name as the key column finds it: through its scan code.
std::string keyName(unsigned virtualKey, const SystemServices& services) {
    const unsigned scanCode = services.scanCodeOfVirtualKey(virtualKey);
    return scanCode != 0 ? services.keyNameOfScanCode(scanCode) : std::string();
}

}  // namespace

std::string deadKeySequenceText(std::uint8_t code, const SystemServices& services, bool spanishUi) {
    const auto sequence = services.deadKeySequence(code);
    if (!sequence) {
        return {};
    }
    // The dead key goes by its legend: the system's name of a dead key may
    // be a word ("ACENTO AGUDO") rather than what the key cap shows.
    std::string text = modifierPrefix(sequence->deadKey.shiftState, spanishUi);
    text += sequence->deadKeyLegend.empty() ? keyName(sequence->deadKey.virtualKey, services)
                                            : sequence->deadKeyLegend;
    text += ", ";
    text += modifierPrefix(sequence->secondKey.shiftState, spanishUi);
    text += keyName(sequence->secondKey.virtualKey, services);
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
