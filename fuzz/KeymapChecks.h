// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a keymap, any keymap, must give: key texts, dead-key sequences and
// key names that are valid text on one line, in both interface languages.

#include <cstdlib>
#include <optional>

#include "FuzzChecks.h"
#include "core/DeadKeyColumn.h"
#include "core/TableRows.h"
#include "platform/linux/LinuxServices.h"

namespace garbolin::fuzzing {

// xkbcommon's complaints about the inputs would drown the fuzzer's output.
inline void quietKeymapCompiler() {
    setenv("XKB_LOG_LEVEL", "critical", 1);
}

inline void checkKeyTexts(std::optional<linux_backend::ActiveKeyboard> keyboard) {
    if (!keyboard) {
        return;
    }
    const linux_backend::LinuxServices services(
        std::move(keyboard), fixedEnvironment({{"LANG", "C"}, {"PATH", "/nonexistent"}}));
    for (const bool spanishUi : {false, true}) {
        const std::vector<core::TableRow> rows = core::withDeadKeySequences(
            core::buildTableRows(services, spanishUi), services, spanishUi);
        for (const core::TableRow& row : rows) {
            requireShownText("key text", row[2]);
        }
    }
    for (unsigned scanCode = 0; scanCode < 0x200; ++scanCode) {
        requireShownText("key name", services.keyNameOfScanCode(scanCode));
    }
}

}  // namespace garbolin::fuzzing
