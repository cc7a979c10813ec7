// SPDX-License-Identifier: GPL-3.0-or-later
#include "PaintingSettled.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <utility>

namespace garbolin::ui {

void PaintingSettled::then(QWidget& window, std::function<void()> step) {
    new PaintingSettled(window, std::move(step));
}

namespace {

// Waits for a widget's first paint, then for its window's painting to
// settle; gone once it has seen the paint.
class FirstPaint final : public QObject {
  public:
    FirstPaint(QWidget& painted, QWidget& window, std::function<void()> step)
        : QObject(&painted), window_(window), step_(std::move(step)) {
        painted.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Paint && step_) {
            PaintingSettled::then(window_, std::exchange(step_, {}));
            deleteLater();
        }
        return false;
    }

  private:
    QWidget& window_;
    std::function<void()> step_;
};

}  // namespace

void PaintingSettled::afterFirstPaint(QWidget& painted, QWidget& window,
                                      std::function<void()> step) {
    new FirstPaint(painted, window, std::move(step));
}

PaintingSettled::PaintingSettled(QWidget& window, std::function<void()> step)
    : QObject(&window), window_(window), step_(std::move(step)) {
    quiet_.setSingleShot(true);
    quiet_.setInterval(kQuietMilliseconds);
    connect(&quiet_, &QTimer::timeout, this, [this] {
        qApp->removeEventFilter(this);
        deleteLater();
        step_();
    });
    // Made by an event filter perhaps: a filter installed while the
    // application's filters are being run would be run at once for the same
    // event, so it goes in with the next turn of the event loop.
    QMetaObject::invokeMethod(
        this, [this] { qApp->installEventFilter(this); }, Qt::QueuedConnection);
    quiet_.start();
}

bool PaintingSettled::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == &window_) {
        quiet_.start();
    }
    return false;
}

}  // namespace garbolin::ui
