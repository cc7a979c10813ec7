// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/ClipboardText.h"

#include <QClipboard>
#include <QGuiApplication>

namespace garbolin::ui {

void setClipboardText(QWidget*, const QString& text) {
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

}  // namespace garbolin::ui
