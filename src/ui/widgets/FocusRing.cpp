// SPDX-License-Identifier: GPL-3.0-or-later
#include "FocusRing.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

namespace garbolin::ui {

namespace {

constexpr int kRingWidth = kFocusRingWidth;

QRect ringAround(const QWidget& control) {
    return control.geometry().adjusted(-kRingWidth, -kRingWidth, kRingWidth, kRingWidth);
}

// Draws the ring round its control on the parent, before the parent's own
// children are drawn over it (the control itself draws nothing there), and
// has the parent drawn again round the control when its focus comes or goes.
class OutsideRing : public QObject {
  public:
    OutsideRing(QWidget& control, std::function<QColor()> ink)
        : QObject(&control), control_(control), ink_(std::move(ink)) {
        control.installEventFilter(this);
        if (control.parentWidget() != nullptr) {
            control.parentWidget()->installEventFilter(this);
        }
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        QWidget* parent = control_.parentWidget();
        if (watched == &control_ &&
            (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) &&
            parent != nullptr) {
            parent->update(ringAround(control_));
        } else if (watched == parent && event->type() == QEvent::Paint && control_.hasFocus() &&
                   control_.isVisible()) {
            QPainter painter(parent);
            QPen pen(ink_(), kRingWidth);
            pen.setJoinStyle(Qt::MiterJoin);
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            const qreal inset = kRingWidth / 2.0;
            painter.drawRect(QRectF(ringAround(control_)).adjusted(inset, inset, -inset, -inset));
        }
        return false;
    }

  private:
    QWidget& control_;
    std::function<QColor()> ink_;
};

}  // namespace

void ringFocusOutside(QWidget& control, std::function<QColor()> ink) {
    new OutsideRing(control, std::move(ink));  // the control owns it
}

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
