#include "TLabel.h"

#include <QContextMenuEvent>
#include <QMouseEvent>

namespace garbolin::ui {

TLabel::TLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
}

void TLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit Click();
    }
}

void TLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    QLabel::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton) {
        emit DblClick();
    }
}

void TLabel::contextMenuEvent(QContextMenuEvent* event) {
    emit ContextPopup(event->pos());
    event->accept();
}

}  // namespace garbolin::ui
