// SPDX-License-Identifier: GPL-3.0-or-later
#include "FocusRing.h"

#include <QPainter>
#include <QWidget>

#include "ReadableColours.h"

namespace garbolin::ui {

namespace {
constexpr int kRingWidth = 2;
}  // namespace

QColor focusRingColour(const QColor& highlight, const QColor& background) {
    if (contrastRatio(highlight, background) >= kMinimumFocusContrast) {
        return highlight;
    }
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return contrastRatio(black, background) >= contrastRatio(white, background) ? black : white;
}

void paintFocusRing(QWidget& control, const QColor& background) {
    if (!control.hasFocus()) {
        return;
    }
    QPainter painter(&control);
    const QColor ring =
        focusRingColour(control.palette().color(QPalette::Active, QPalette::Highlight), background);
    QPen pen(ring, kRingWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const qreal inset = kRingWidth / 2.0;
    painter.drawRect(QRectF(control.rect()).adjusted(inset, inset, -inset, -inset));
}

}  // namespace garbolin::ui
