#include "TableOutput.h"

#include "core/CopyText.h"
#include "core/KeyboardPanel.h"
#include "core/TableGeometry.h"
#include "core/TableRows.h"

namespace garbolin::cli {

std::string tableText(const SystemServices& services, bool spanishUi) {
    const std::vector<core::TableRow> rows = core::buildTableRows(services, spanishUi);
    const core::CellReader cell = [&rows](int column, int row) -> const std::string& {
        return rows[core::codeOfRow(row)][static_cast<std::size_t>(column)];
    };
    return core::buildCopyText(core::normalized(core::selectAllRect()), cell);
}

std::string infoText(const SystemServices& services, bool spanishUi) {
    std::string text;
    const auto line = [&text](std::string_view label, const std::string& value) {
        text.append(label).append(value).append("\n");
    };
    line(spanishUi ? "Idioma del Sistema: " : "System language: ",
         core::systemLanguageName(services));
    line(spanishUi ? "Idioma del Teclado: " : "Keyboard language: ",
         core::keyboardLanguageName(services));
    line(spanishUi ? "Tipo de Teclado: " : "Keyboard type: ",
         core::keyboardTypeText(services, spanishUi));
    line(spanishUi ? "Idioma de la interfaz: " : "Interface language: ",
         spanishUi ? "Español" : "English");
    return text;
}

}  // namespace garbolin::cli
