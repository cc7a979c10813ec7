// SPDX-License-Identifier: GPL-3.0-or-later
#include "TStatusBar.h"

#include <QAccessible>
#include <QPainter>
#include <QStyleOption>

#include "Accessibility.h"
#include "ReadableColours.h"

namespace garbolin::ui {

// Paints one line of text as up to three tab-separated parts inside a sunken frame. setSimpleText
// stores the text and asks for a repaint; paintEvent splits and measures it, and partStarts
// decides which parts must leave their aligned places. The widget paints opaquely, so paintEvent
// fills its whole area first.
TStatusBar::TStatusBar(QWidget* parent) : QWidget(parent) {
    installAccessibleInterfaces();
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TStatusBar::setSimpleText(const QString& text) {
    if (text != text_) {
        text_ = text;
        update();
        // A name change is announced so that screen readers learn of the new text; setting the
        // same text again announces nothing.
        QAccessibleEvent changed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

QSize TStatusBar::sizeHint() const {
    return QSize(200, 19);
}

void TStatusBar::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    const QRect panel = rect().adjusted(0, 2, -1, -1);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(panel.topLeft(), panel.topRight());
    painter.drawLine(panel.topLeft(), panel.bottomLeft());
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(panel.bottomLeft(), panel.bottomRight());
    painter.drawLine(panel.topRight(), panel.bottomRight());

    const QRect textArea = panel.adjusted(3, 1, -3, 0);
    painter.setPen(readableTextColour(palette().color(QPalette::WindowText),
                                      palette().color(QPalette::Window)));
    // "a\tb\tc" gives a, b and c. Without a tab the whole text is the left part, and a third tab
    // stays inside the right part.
    const int firstTab = text_.indexOf(QLatin1Char('\t'));
    const int secondTab = firstTab < 0 ? -1 : text_.indexOf(QLatin1Char('\t'), firstTab + 1);
    const QString left = firstTab < 0 ? text_ : text_.left(firstTab);
    const QString centre = firstTab < 0    ? QString()
                           : secondTab < 0 ? text_.mid(firstTab + 1)
                                           : text_.mid(firstTab + 1, secondTab - firstTab - 1);
    const QString right = secondTab < 0 ? QString() : text_.mid(secondTab + 1);
    const QFontMetrics metrics(font());
    const auto widthOf = [&](const QString& part) {
        return part.isEmpty() ? 0 : metrics.horizontalAdvance(part);
    };
    // QRect::right() is the last pixel inside the area, so 1 is added to get the exclusive end
    // that partStarts expects.
    const PartStarts starts =
        partStarts(textArea.left(), textArea.right() + 1, widthOf(left), widthOf(centre),
                   widthOf(right), metrics.horizontalAdvance(QLatin1Char(' ')));
    // A part moved off its place runs from its start to the end of the
    // area, clipped there.
    const int flags = Qt::AlignVCenter | Qt::TextSingleLine;
    painter.setClipRect(textArea);
    const auto draw = [&](const QString& part, bool moved, int start, int alignment) {
        if (part.isEmpty()) {
            return;
        }
        if (moved) {
            const QRect from(start, textArea.top(), textArea.right() + 1 - start,
                             textArea.height());
            painter.drawText(from, flags | Qt::AlignLeft, part);
        } else {
            painter.drawText(textArea, flags | alignment, part);
        }
    };
    draw(left, false, starts.left, Qt::AlignLeft);
    draw(centre, starts.centreMoved, starts.centre, Qt::AlignHCenter);
    draw(right, starts.rightMoved, starts.right, Qt::AlignRight);
}

// Places the parts from left to right, each pushed past the end of the one before. With an area of
// 0 to 200, widths 90, 60 and 50 and a gap of 4, the centre would start at 70, which is before 94,
// so it moves to 94 and ends at 154. The right part would start at 150, which is before 158, so it
// moves to 158.
TStatusBar::PartStarts TStatusBar::partStarts(int left, int right, int leftWidth, int centreWidth,
                                              int rightWidth, int gap) {
    PartStarts starts{left, 0, 0, false, false};
    int end = left + leftWidth;  // where the parts drawn so far end
    starts.centre = left + (right - left - centreWidth) / 2;
    if (leftWidth > 0 && centreWidth > 0 && starts.centre < end + gap) {
        starts.centre = end + gap;
        starts.centreMoved = true;
    }
    if (centreWidth > 0) {
        end = starts.centre + centreWidth;
    }
    starts.right = right - rightWidth;
    // If nothing stands before it, end still equals left and the right part keeps its aligned
    // place, however wide it is.
    if (rightWidth > 0 && end > left && starts.right < end + gap) {
        starts.right = end + gap;
        starts.rightMoved = true;
    }
    return starts;
}

}  // namespace garbolin::ui
