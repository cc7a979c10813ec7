// SPDX-License-Identifier: GPL-3.0-or-later
#include "Preview.h"

#include <array>

#include "AppTexts.h"
#include "TableGeometry.h"

namespace garbolin::core {

namespace {

// Rows 1 to 32, codes 0 to 31.
constexpr std::array<std::string_view, 32> kControlCharacterNames = {
    "NUL (Null)\tNulo",
    "SOH (Start of heading)\tInicio de encabezado",
    "SOT (Start of text)\tInicio de texto",
    "ETX (End of text)\tFinal de texto",
    "EOT (End of transmission)\tFin de transmisión",
    "ENQ (Enquiry)\tSolicitud de información",
    "ACK (Acknowledge)\tConfirmación",
    "BEL (Bell)\tTono audible",
    "BS (Backspace)\tRetroceso",
    "HT (Horizontal tabulation)\tTabulación horizontal",
    "LF (Line feed)\tNueva linea",
    "VT (Vertical tabulation)\tTabulación vertical",
    "FF (Form feed)\tNueva página",
    "CR (Carriage return)\tRetorno de carro",
    "SO (Shift out)\tReleva modo mayúsculas",
    "SI (Shift in)\tInicia modo mayúsculas",
    "DLE (Data link escape)\tEscape del enlace de datos",
    "DC1 (Device control 1)\tDispositivo de control 1",
    "DC2 (Device control 2)\tDispositivo de control 2",
    "DC3 (Device control 3)\tDispositivo de control 3",
    "DC4 (Device control 4)\tDispositivo de control 4",
    "NAK (Negative acknowledge)\tConfirmación negativa",
    "SYN (Synchronous Idle)\tSincronización disponible",
    "ETB (End of transmission block)  Fin del bloque de transmisión",
    "CAN (Cancel)\tCancelar",
    "EM (End of medium)\tFin del medio (cinta, disco...)",
    "SUB (Substitute)\tReemplazar",
    "ESC (Escape)\t Escape",
    "FS (File separator)\tSeparador de archivo",
    "GS (Group separator)\tSeparador de grupo",
    "RS (Record separator)\tSeparador de registro",
    "US (Unit separator)\tSeparador de unidad",
};

// Row 39 holds code 38, the ampersand.
constexpr int kAmpersandRow = 39;
// The names are Spanish only; the English message says so.
constexpr Bilingual kControlCharacterLabel = {"Carácter de Control:    ", "Control character:    "};
// The Spanish side is empty, so the note can be appended in either language without a test.
constexpr Bilingual kNamesLanguageNote = {"", " (Spanish)"};
// The panel reads & as an accelerator marker; "&&" shows one &.
constexpr std::string_view kAmpersandCaption = "&&";

// Added to the pointer's y, so the preview's top edge sits 5 above the pointer.
constexpr int kBelowPointer = -5;
constexpr int kRightOfPointer = 100;
// Extra room wanted below the preview; with less than this the preview goes against the bottom
// edge.
constexpr int kBottomMargin = 50;

}  // namespace

std::string_view controlCharacterName(int row) {
    if (row < kFirstCodeRow || row > kLastControlRow) {
        return {};
    }
    // Row 1 is entry 0; the range test above keeps the index within 0 to 31.
    return kControlCharacterNames[static_cast<std::size_t>(row - kFirstCodeRow)];
}

// Each axis is decided on its own. On a 1000 by 800 screen with a 200 by 100 preview, the limits
// are x 700 and y 650. A pointer at (300, 200) gives the corner (400, 195), and one at (750, 700)
// gives (800, 700).
Point previewPlacement(Point pointer, Size screen, Size previewOuterSize) {
    Point corner;
    corner.y = pointer.y < screen.height - previewOuterSize.height - kBottomMargin
                   ? pointer.y + kBelowPointer
                   : screen.height - previewOuterSize.height;
    // The limit uses the same 100 as the offset, so the corner reaches the right edge without a
    // jump: x 699 gives 799 and x 700 gives 800. On the y axis the corner jumps from 644 to 700 at
    // the limit.
    corner.x = pointer.x < screen.width - previewOuterSize.width - kRightOfPointer
                   ? pointer.x + kRightOfPointer
                   : screen.width - previewOuterSize.width;
    return corner;
}

std::string previewCaption(int topRow, const SystemServices& services) {
    // Tested first because the plain character would be taken as an accelerator marker and not
    // drawn.
    if (topRow == kAmpersandRow) {
        return std::string(kAmpersandCaption);
    }
    // Row 1 holds code 0, at which the caption ends: it stays empty.
    if (topRow <= kFirstCodeRow || topRow > kLastCodeRow) {
        // codeOfRow narrows to a byte, so without this check row 257 would wrap to code 0 and row
        // 0 to code 255.
        return {};
    }
    return services.ansiToUtf8(codeOfRow(topRow));
}

// The caller keeps the flag between clicks. Clicking row 66 shows the hint, row 67 then changes
// nothing, row 8 shows the name of a control character, and row 66 after that shows the hint
// again.
std::optional<std::string> clickStatusMessage(const GridRect& selection, bool spanishUi,
                                              bool& pressKeyHintShown) {
    const int top = selection.top;
    // A selection of several rows, the header or a row outside the table leaves both the status
    // bar and the flag as they were.
    if (selection.bottom != top || top < kFirstCodeRow || top > kLastCodeRow) {
        return std::nullopt;
    }
    if (top <= kLastControlRow) {
        // The control character's message takes the hint's place, so the flag is cleared to let
        // the next printable row bring the hint back.
        pressKeyHintShown = false;
        std::string message(kControlCharacterLabel.pick(spanishUi));
        message += controlCharacterName(top);
        message += kNamesLanguageNote.pick(spanishUi);
        return message;
    }
    if (pressKeyHintShown) {
        return std::nullopt;
    }
    // Set before returning, so further clicks on printable rows do not repeat the hint.
    pressKeyHintShown = true;
    return std::string(kPressAnyKey.pick(spanishUi));
}

}  // namespace garbolin::core
