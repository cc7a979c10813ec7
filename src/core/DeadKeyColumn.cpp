// SPDX-License-Identifier: GPL-3.0-or-later
#include "DeadKeyColumn.h"

#include "KeyColumn.h"
#include "TableGeometry.h"

namespace garbolin::core {

// Fills empty key cells with the key sequence that types their character. The system services
// supply the sequence for a code, each stroke becomes a modifier prefix plus a key text, and ", "
// joins the strokes. An empty string means no sequence and leaves the cell open to the next
// attempt.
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

std::string composeSequenceText(std::uint8_t code, const SystemServices& services, bool spanishUi) {
    const auto sequence = services.composeSequence(code);
    // A sequence without keys counts as none, or the cell would show the Compose key alone.
    if (!sequence || sequence->keys.empty()) {
        return {};
    }
    std::string text = modifierPrefix(sequence->composeShiftState, spanishUi);
    text += sequence->composeKeyName;
    for (const KeyStroke& key : sequence->keys) {
        text += ", ";
        text += modifierPrefix(key.shiftState, spanishUi);
        text += keyNameOfVirtualKey(key.virtualKey, services);
    }
    return text;
}

std::vector<TableRow> withDeadKeySequences(std::vector<TableRow> rows,
                                           const SystemServices& services, bool spanishUi) {
    // The row index is the code; stopping at 256 keeps the cast to a byte from wrapping row 256 to
    // code 0.
    for (std::size_t code = 0; code < rows.size() && code < 256; ++code) {
        std::string& cell = rows[code][kKeyColumn];
        const auto byte = static_cast<std::uint8_t>(code);
        if (cell.empty()) {
            cell = deadKeySequenceText(byte, services, spanishUi);
        }
        // Tested again so that Compose serves only cells the dead key left empty.
        if (cell.empty()) {
            cell = composeSequenceText(byte, services, spanishUi);
        }
    }
    return rows;
}

}  // namespace garbolin::core
