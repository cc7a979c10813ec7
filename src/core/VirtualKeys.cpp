// SPDX-License-Identifier: GPL-3.0-or-later
#include "VirtualKeys.h"

#include <array>
#include <optional>

#include "TableRows.h"

namespace garbolin::core {

namespace {

// Describes virtual-key codes in Spanish or English and builds the message shown for a key-down.
// Each language has a table of 256 rows, filled first from rules for the regular stretches of
// codes and then from a list of fixed rows. The tables are built on first use and only read
// afterwards. A code without a row, or above 0xFF, gets the default text here, which is the same
// in both languages.
constexpr std::string_view kDefaultDescription = "\tIndefinida";

struct FixedRow {
    // Used directly as an index into the 256 rows, so it must stay below 256.
    unsigned code;
    Bilingual text;  // an empty Spanish text: the Spanish table has no row
};

// The rows that follow no rule, in full.
constexpr FixedRow kFixedRows[] = {
    {0x01, {"01\tLeft mouse button ", "01\tLeft mouse button "}},
    {0x03, {"03\tControl-break processing", "03\tControl+Break"}},
    {0x08, {"08\tRetroceso", "08\tBackspace key"}},
    {0x09, {"09\tTabulación", "09\tTab key"}},
    {0x0A, {"0A    Indefinida", "0A    Undefined"}},
    {0x0B, {"0B    Indefinida", "0B    Undefined"}},
    {0x0C, {"0C\tSupr", "0C\tClear key"}},
    {0x0D, {"0D\tEntrar", "0D\tEnter key"}},
    {0x0E, {"0E    Indefinida", "0E    Undefined"}},
    {0x0F, {"0F\tIndefinida", "0F\tUndefined"}},
    {0x10, {"10\tMayúscula", "10\tShift key"}},
    {0x11, {"11\tCtrl", "11\tCtrl key"}},
    {0x12, {"12\tAlt", "12\tAlt key"}},
    {0x13, {"13\tPausa", "13\tPause key"}},
    {0x14, {"14\tBloq Mayúsc", "14\tCaps Lock key"}},
    {0x15, {"15\tReservada para sistemas Kanji", "15\tUsed with IME"}},
    {0x1B, {"1B\tEsc", "1B\tEsc key"}},
    {0x20, {"20\tBarra espaciadora", "20\tSpace bar"}},
    {0x21, {"21\tRe Pág", "21\tPage Up key"}},
    {0x22, {"22\tAv Pág", "22\tPage Down key"}},
    {0x23, {"23\tFin", "23\tEnd key"}},
    {0x24, {"24\tInicio", "24\tHome key"}},
    {0x25, {"25\tFlecha izquierda", "25\tLeft Arrow key"}},
    {0x26, {"26\tFlecha arriba", "26\tUp Arrow key"}},
    {0x27, {"27\tFlecha derecha", "27\tRight Arrow key"}},
    {0x28, {"28\tFlecha abajo", "28\tDown Arrow key"}},
    {0x29, {"29\tSeleccionar", "29\tSelect key"}},
    {0x2B, {"2B\tEjecutar", "2B\tExecute key"}},
    {0x2C, {"2C\tImpr Pant", "2C\tPrint Screen key"}},
    {0x2D, {"2D\tInsert", "2D\tInsert key"}},
    {0x2E, {"2E\tSupr", "2E\tDelete key"}},
    {0x2F, {"2F\tAyuda", "2F\tHelp key"}},
    {0x5B, {"5B\tWindows Izquierda (Teclado Natural $)", "5B\tLeft Windows key (M$ keyboard)"}},
    {0x5C, {"5C\tWindows Derecha (Teclado Natural $)", "5C\tRight Windows key (M$ keyboard)"}},
    {0x5D, {"5D\tAplicación (Teclado Natural $)", "5D\tApplications key (M$ keyboard)"}},
    {0x6A, {"6A\tMultiplicar", "6A\tMultiply key (numeric keypad)"}},
    {0x6B, {"6B\tSumar", "6B\tAdd key (numeric keypad)"}},
    {0x6C, {"6C\tSeparador", "6C\tSeparator key (numeric keypad)"}},
    {0x6D, {"6D\tRestar", "6D\tSubtract key (numeric keypad)"}},
    {0x6E, {"6E\tDecimal", "6E\tDecimal key (numeric keypad)"}},
    {0x6F, {"6F\tDividir", "6F\tDivide key (numeric keypad)"}},
    {0x90, {"90\tBloq Num", "90\tNum Lock key"}},
    {0x91, {"91\tBloq Despl", "91\tScroll Lock key"}},
    {0xA0, {"", "\tLeft Shift key"}},
    {0xA1, {"", "\tRight Shift key"}},
    {0xA2, {"", "\tLeft Ctrl key"}},
    {0xA3, {"", "\tRight Ctrl key"}},
    {0xA4, {"", "\tLeft Alt key"}},
    {0xA5, {"", "\tRight Alt key"}},
    {0xE5, {"", "Process key"}},
    {0xF6, {"F6\tAttn", "F6\tAttn key"}},
    {0xF7, {"F7\tCrSel", "F7\tCrSel key"}},
    {0xF8, {"F8\tExSel", "F8\tExSel key"}},
    {0xF9, {"F9\tErase EOF", "F9\tErase EOF key"}},
    {0xFA, {"FA\tPlay", "FA\tPlay key"}},
    {0xFB, {"FB\tZoom", "FB\tZoom key"}},
    {0xFC, {"FC\tReservada para usos futuros", "FC\tReserved for future use"}},
    {0xFD, {"FD\tPA1", "FD\tPA1 key"}},
    {0xFE, {"FE\tBorrar", "FE\tClear key"}},
};

// Appended right after the digit, hence the leading space: key 0x65 reads "5 key (numeric keypad)"
// in English.
constexpr Bilingual kKeypadKey = {" (Teclado numérico)", " key (numeric keypad)"};
constexpr Bilingual kManufacturerKey = {"\tDefinida por el fabricante", "\tOEM defined"};

// The gaps matter: 0xE5 has a fixed row in English only, and 0xE7, 0xE8 and 0xEB to 0xEF get no
// row at all.
bool isManufacturerKey(unsigned code) {
    return code == 0x2A || (code >= 0xBA && code <= 0xC0) || (code >= 0xDB && code <= 0xE4) ||
           code == 0xE6 || code == 0xE9 || code == 0xEA || (code >= 0xF0 && code <= 0xF5);
}

// The row of a code that follows one of the regular stretches.
std::optional<std::string> regularRow(unsigned code, bool spanish) {
    // The caller passes codes below 256, so the narrowing to a byte loses nothing.
    const std::string hh = hexCell(static_cast<std::uint8_t>(code));
    if ((code >= 0x30 && code <= 0x39) || (code >= 0x41 && code <= 0x5A)) {
        // For the digits and letters the virtual-key code equals the ASCII code, so 0x41 gives "A"
        // without a lookup. The codes between the two ranges, 0x3A to 0x40, match no rule.
        return hh + '\t' + static_cast<char>(code);
    }
    if (code >= 0x60 && code <= 0x69) {
        const char digit = static_cast<char>('0' + (code - 0x60));
        return hh + '\t' + digit + std::string(kKeypadKey.pick(spanish));
    }
    if (code >= 0x70 && code <= 0x7F) {
        // Function keys count from 0x6F: 0x70 gives F1 and 0x7F gives F16.
        return hh + "\tF" + std::to_string(code - 0x6F);
    }
    // The count runs on from the previous stretch, 0x80 giving F17 and 0x87 F24, but these rows
    // carry an "H" after the hex code, which is why they have a branch of their own.
    if (code >= 0x80 && code <= 0x87) {
        return hh + "H\tF" + std::to_string(code - 0x6F);
    }
    if (isManufacturerKey(code)) {
        // No tab is added here, because the manufacturer text begins with one.
        return hh + std::string(kManufacturerKey.pick(spanish));
    }
    return std::nullopt;
}

// One language's table: the rows by code, built once.
struct DescriptionTable {
    std::array<std::string, 256> rows;
    // Starts all false; a code left false makes the lookup fall back to the default description.
    std::array<bool, 256> present{};
};

DescriptionTable buildTable(bool spanish) {
    DescriptionTable table;
    for (unsigned code = 0; code < 256; ++code) {
        if (auto row = regularRow(code, spanish)) {
            table.rows[code] = std::move(*row);
            table.present[code] = true;
        }
    }
    // Runs after the regular rows, so a fixed row would replace a regular one for the same code.
    for (const FixedRow& fixed : kFixedRows) {
        const std::string_view row = fixed.text.pick(spanish);
        // An empty text must not count as a row: 0xA0 has none in Spanish, so it stays absent
        // there and reads "\tIndefinida", while English shows "\tLeft Shift key".
        if (!row.empty()) {
            table.rows[fixed.code] = std::string(row);
            table.present[fixed.code] = true;
        }
    }
    return table;
}

// The first call builds both tables, whichever language it asks for. They are static, so the
// references handed out stay valid after the call.
const DescriptionTable& descriptionTable(bool spanish) {
    static const DescriptionTable kSpanish = buildTable(true);
    static const DescriptionTable kEnglish = buildTable(false);
    return spanish ? kSpanish : kEnglish;
}

}  // namespace

std::string_view keyDescription(unsigned keyCode, bool spanishUi) {
    // Keeps larger codes from indexing past the end of the 256-entry arrays.
    if (keyCode > 0xFF) {
        return kDefaultDescription;
    }
    const DescriptionTable& table = descriptionTable(spanishUi);
    // The view points into the static table or at a literal, so callers need not copy it.
    return table.present[keyCode] ? std::string_view(table.rows[keyCode]) : kDefaultDescription;
}

// Joins the two parts as they are, any tab included: 0x0D in English gives "Virtual key code:
// [Hex] 0D\tEnter key".
std::string keyDownMessage(unsigned keyCode, bool spanishUi) {
    const std::string_view prefix = kKeyMessagePrefix.pick(spanishUi);
    const std::string_view description = keyDescription(keyCode, spanishUi);
    std::string message;
    message.reserve(prefix.size() + description.size());
    message.append(prefix).append(description);
    return message;
}

}  // namespace garbolin::core
