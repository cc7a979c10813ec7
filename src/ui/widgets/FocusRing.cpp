// SPDX-License-Identifier: GPL-3.0-or-later
#include "FocusRing.h"

#include <QPainter>
#include <QWidget>

namespace garbolin::ui {

namespace {
// Outlines a control that has the focus, keeping the whole line within its edges.
constexpr int kRingWidth = 2;
}  // namespace

void paintFocusRing(QWidget& control, const QColor& ink) {
    if (!control.hasFocus()) {
        return;
    }
    QPainter painter(&control);
    QPen pen(ink, kRingWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // A stroke is centred on its path, so moving in by half the width, 1, keeps it unclipped.
    const qreal inset = kRingWidth / 2.0;
    painter.drawRect(QRectF(control.rect()).adjusted(inset, inset, -inset, -inset));
}

}  // namespace garbolin::ui
