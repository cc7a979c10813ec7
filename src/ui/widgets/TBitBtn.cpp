// SPDX-License-Identifier: GPL-3.0-or-later
#include "TBitBtn.h"

#include <QContextMenuEvent>

#include "FocusRing.h"
#include "ReadableColours.h"

namespace garbolin::ui {

TBitBtn::TBitBtn(QWidget* parent) : QPushButton(parent) {
    setAutoDefault(false);
    keepTextReadable(this, QPalette::ButtonText,
                     [this] { return palette().color(QPalette::Active, QPalette::Button); });
}

// The style's own focus mark is a faint change of the border: a ring
// that stands out is drawn inside it.
void TBitBtn::paintEvent(QPaintEvent* event) {
    QPushButton::paintEvent(event);
    paintFocusRing(*this, palette().color(QPalette::Active, QPalette::ButtonText));
}

void TBitBtn::contextMenuEvent(QContextMenuEvent* event) {
    emit ContextPopup(event->pos());
    event->accept();
}

}  // namespace garbolin::ui
