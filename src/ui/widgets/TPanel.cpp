// SPDX-License-Identifier: GPL-3.0-or-later
#include "TPanel.h"

#include <QPainter>

#include "Accessibility.h"
#include "ReadableColours.h"

namespace garbolin::ui {

// Paints a captioned panel entirely by itself, in one pass: paper, bevel, then the caption as
// shownText reduces it. The opaque-paint attribute tells Qt not to erase the background first, so
// paintEvent has to fill the whole rectangle.
TPanel::TPanel(QWidget* parent) : QWidget(parent) {
    installAccessibleInterfaces();
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPanel::setCaption(const QString& caption) {
    if (caption != caption_) {
        caption_ = caption;
        update();
    }
}

// Copies the caption while dropping markers: "&Save" gives "Save", "a&&b" gives "a&b" and "&&&x"
// gives "&x". A lone & at the end is dropped too.
QString TPanel::shownText(const QString& caption) {
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar c = caption.at(i);
        if (c == QChar(0)) {
            break;
        }
        if (c == QLatin1Char('&')) {
            if (i + 1 < caption.size() && caption.at(i + 1) == QLatin1Char('&')) {
                shown += c;
                ++i;
            }
            continue;
        }
        shown += c;
    }
    return shown;
}

void TPanel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QRect area = rect();
    const QColor paper(Qt::white);
    painter.fillRect(area, paper);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(area.topLeft(), area.topRight());
    painter.drawLine(area.topLeft(), area.bottomLeft());
    // Drawn after the light edges, so the dark lines take the two corners they share.
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(area.bottomLeft(), area.bottomRight());
    painter.drawLine(area.topRight(), area.bottomRight());
    painter.setFont(font());
    painter.setPen(readableTextColour(palette().color(QPalette::WindowText), paper));
    painter.drawText(area.adjusted(1, 1, -1, -1), Qt::AlignCenter | Qt::TextSingleLine,
                     shownText(caption_));
}

}  // namespace garbolin::ui
