// SPDX-License-Identifier: GPL-3.0-or-later
#include "TMessageBox.h"

#include <QAbstractButton>
#include <array>
#include <utility>

#include "AboveTopMost.h"
#include "widgets/NativeMessageBox.h"

namespace garbolin::ui {

namespace {

// The toolkit's buttons speak English when no translation is loaded; the
// Spanish interface names them as the Spanish system does.
constexpr std::array<std::pair<QMessageBox::StandardButton, const char*>, 7> kSpanishButtons{{
    {QMessageBox::Ok, "Aceptar"},
    {QMessageBox::Cancel, "Cancelar"},
    {QMessageBox::Yes, "&Sí"},
    {QMessageBox::No, "&No"},
    {QMessageBox::Abort, "&Anular"},
    {QMessageBox::Retry, "&Reintentar"},
    {QMessageBox::Ignore, "&Omitir"},
}};

QMessageBox::StandardButton showQtMessageBox(QWidget* owner, const MessageBoxRequest& request) {
    QMessageBox box(request.icon, request.caption, request.text, request.buttons, owner);
    // By default the box guesses the format and may take a text that looks like markup for rich
    // text.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(request.defaultButton);
    if (request.spanish) {
        for (const auto& [button, text] : kSpanishButtons) {
            // button() gives null for a button the request did not ask for, so the loop can run
            // through the whole table. Only the text changes: exec still returns the same standard
            // button.
            if (QAbstractButton* shown = box.button(button)) {
                shown->setText(QString::fromUtf8(text));
            }
        }
    }
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace

QMessageBox::StandardButton showMessageBox(QWidget* owner, const MessageBoxRequest& request) {
    // Lives until the return, so it spans the native box as well as the toolkit's.
    const TopMostWindowsLowered lowered;
    // An empty result means that no native box gave an answer; the toolkit's box then asks
    // instead.
    if (const auto pressed = showNativeMessageBox(owner, request)) {
        return *pressed;
    }
    return showQtMessageBox(owner, request);
}

}  // namespace garbolin::ui
