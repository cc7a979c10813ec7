// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpokenTexts.h"

#include <array>
#include <cstdio>

#include "TableGeometry.h"

namespace garbolin::core {

namespace {

// Words for a screen reader: the names of the control characters from U+007F to U+009F, code
// points in hexadecimal, and the size of a selection. The functions keep no state and do not call
// one another. A control's name holds the English and the Spanish part in one string, split by a
// tab, so its lookup needs no language flag, while the selection text does.
constexpr std::string_view kDeleteName = "DEL (Delete)\tSuprimir";

// U+0080 to U+009F, by the abbreviations and names of ISO/IEC 6429 (and,
// for the three it leaves out, Unicode's aliases).
constexpr std::array<std::string_view, 32> kC1Names = {
    "PAD (Padding character)\tCarácter de relleno",
    "HOP (High octet preset)\tPreajuste de octeto alto",
    "BPH (Break permitted here)\tSalto permitido aquí",
    "NBH (No break here)\tSin salto aquí",
    "IND (Index)\tÍndice",
    "NEL (Next line)\tLínea siguiente",
    "SSA (Start of selected area)\tInicio de área seleccionada",
    "ESA (End of selected area)\tFin de área seleccionada",
    "HTS (Horizontal tabulation set)\tFijar tabulación horizontal",
    "HTJ (Horizontal tabulation with justification)\tTabulación horizontal con justificación",
    "VTS (Vertical tabulation set)\tFijar tabulación vertical",
    "PLD (Partial line down)\tAvance parcial de línea",
    "PLU (Partial line up)\tRetroceso parcial de línea",
    "RI (Reverse index)\tÍndice inverso",
    "SS2 (Single shift two)\tCambio simple dos",
    "SS3 (Single shift three)\tCambio simple tres",
    "DCS (Device control string)\tCadena de control de dispositivo",
    "PU1 (Private use one)\tUso privado uno",
    "PU2 (Private use two)\tUso privado dos",
    "STS (Set transmit state)\tFijar estado de transmisión",
    "CCH (Cancel character)\tCancelar carácter",
    "MW (Message waiting)\tMensaje en espera",
    "SPA (Start of guarded area)\tInicio de área protegida",
    "EPA (End of guarded area)\tFin de área protegida",
    "SOS (Start of string)\tInicio de cadena",
    "SGC (Single graphic character introducer)\tIntroductor de carácter gráfico único",
    "SCI (Single character introducer)\tIntroductor de carácter único",
    "CSI (Control sequence introducer)\tIntroductor de secuencia de control",
    "ST (String terminator)\tTerminador de cadena",
    "OSC (Operating system command)\tOrden del sistema operativo",
    "PM (Privacy message)\tMensaje privado",
    "APC (Application program command)\tOrden de programa de aplicación",
};

// Only a count of exactly 1 takes the singular: "1 column", "2 columns".
std::string counted(int count, std::string_view one, std::string_view many) {
    return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

}  // namespace

std::string_view controlCodeName(char32_t character) {
    if (character == 0x7F) {
        return kDeleteName;
    }
    if (character >= 0x80 && character <= 0x9F) {
        // The table starts at U+0080, so its order is the code order: U+0085 reads entry 5, "NEL
        // (Next line)".
        return kC1Names[character - 0x80];
    }
    return {};
}

std::string codePointText(char32_t character) {
    // Room enough for any 32-bit value: "U+", at most eight digits and the closing zero make 11
    // bytes.
    char text[16];
    // Pads to four digits but does not cut longer values: 0x41 gives "U+0041", 0x1F600 gives
    // "U+1F600".
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(character));
    return text;
}

std::string selectionExtentText(const GridRect& selection, bool spanishUi) {
    // Both edges belong to the selection, hence the + 1: left 1 and right 2 make 2 columns.
    const int columns = selection.right - selection.left + 1;
    // One row with several columns, or one column with several rows, still gets a text.
    if (selection.top == selection.bottom && columns == 1) {
        return {};
    }
    // Rows are spoken by code, one less than the grid row: row 66 is read as 65. The header row 0
    // would wrap to 255, so the selection must lie within rows 1 to 256.
    const std::string top = std::to_string(codeOfRow(selection.top));
    // Grid rows 66 to 71 with two columns give "rows 65 to 70, 2 columns"; a single row uses the
    // singular word and one number.
    const std::string rows = selection.top == selection.bottom
                                 ? (spanishUi ? "fila " : "row ") + top
                                 : (spanishUi ? "filas " : "rows ") + top +
                                       (spanishUi ? " a " : " to ") +
                                       std::to_string(codeOfRow(selection.bottom));
    return rows + ", " +
           (spanishUi ? counted(columns, "columna", "columnas")
                      : counted(columns, "column", "columns"));
}

}  // namespace garbolin::core
