#include "TStatusBar.h"

#include <QPainter>
#include <QStyleOption>

#include "ReadableColours.h"

namespace garbolin::ui {

TStatusBar::TStatusBar(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TStatusBar::setSimpleText(const QString& text) {
    if (text != text_) {
        text_ = text;
        update();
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
    const int firstTab = text_.indexOf(QLatin1Char('\t'));
    const int secondTab = firstTab < 0 ? -1 : text_.indexOf(QLatin1Char('\t'), firstTab + 1);
    const QString left = firstTab < 0 ? text_ : text_.left(firstTab);
    const QString centre = firstTab < 0    ? QString()
                           : secondTab < 0 ? text_.mid(firstTab + 1)
                                           : text_.mid(firstTab + 1, secondTab - firstTab - 1);
    const QString right = secondTab < 0 ? QString() : text_.mid(secondTab + 1);
    const int flags = Qt::AlignVCenter | Qt::TextSingleLine;
    painter.drawText(textArea, flags | Qt::AlignLeft, left);
    painter.drawText(textArea, flags | Qt::AlignHCenter, centre);
    painter.drawText(textArea, flags | Qt::AlignRight, right);
}

}  // namespace garbolin::ui
