// SPDX-License-Identifier: GPL-3.0-or-later
// The copy builders (of the rows, of the characters alone): a selection of
// any four numbers over cells of any bytes, and the terminal's form of any
// cell.

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "FuzzChecks.h"
#include "cli/TableOutput.h"
#include "core/CopyText.h"
#include "core/TableGeometry.h"

using namespace garbolin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::int32_t corners[4] = {};
    const std::size_t cornerBytes = std::min(size, sizeof corners);
    std::memcpy(corners, data, cornerBytes);
    const std::vector<std::string> texts =
        fuzzing::fields(data + cornerBytes, size - cornerBytes, 16);

    // The cells repeat the input's texts across the grid.
    const core::CellReader cell = [&texts](int column, int row) -> const std::string& {
        fuzzing::require(column >= 0 && column <= 5 && row >= 1 && row <= 256, "cell read", "");
        return texts[static_cast<std::size_t>(column * 7 + row) % texts.size()];
    };
    const core::GridRect selection{corners[0], corners[1], corners[2], corners[3]};
    core::copyNeedsWarning(core::normalized(selection));
    const std::string copied = core::buildCopyText(core::normalized(selection), cell);
    bool plainCells = true;
    for (const std::string& text : texts) {
        plainCells = plainCells && fuzzing::isShownText(text);
    }
    if (plainCells) {
        fuzzing::require(core::isValidUtf8(copied), "copied text", copied);
        fuzzing::require(copied.size() >= 2 && copied.substr(copied.size() - 2) == "\r\n",
                         "copied line end", copied);
    }

    // The characters alone: the cells' own bytes, no control character
    // added, and all of them when they are plain.
    const std::string characters = core::buildCharacterCopyText(core::normalized(selection), cell);
    if (plainCells) {
        fuzzing::requireShownText("copied characters", characters);
    }

    for (const std::string& text : texts) {
        const std::string shown = cli::terminalVisible(text);
        fuzzing::requireShownText("terminal cell", shown);
        // What a terminal shows as it is stays as it is.
        fuzzing::require(!fuzzing::isShownText(text) || shown == text, "plain cell", text);
    }
    return 0;
}
