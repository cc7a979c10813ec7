// SPDX-License-Identifier: GPL-3.0-or-later
#include "THintTracker.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QMenu>
#include <QThread>
#include <QVariant>
#include <QWidget>

namespace garbolin::ui {

QString hintOf(const QWidget* widget) {
    // An open menu shows the hint of the item under the pointer.
    if (const auto* menu = qobject_cast<const QMenu*>(widget)) {
        if (const QAction* item = menu->activeAction()) {
            const QString hint = item->property("hint").toString();
            if (!hint.isEmpty()) {
                return hint;
            }
        }
    }
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        const QString hint = w->property("hint").toString();
        if (!hint.isEmpty()) {
            return hint;
        }
    }
    return QString();
}

THintTracker::THintTracker(Writer writer, QObject* parent)
    : QObject(parent), writer_(std::move(writer)) {
    if (auto* dispatcher = QAbstractEventDispatcher::instance(QThread::currentThread())) {
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &THintTracker::takeHint);
    }
    qApp->installEventFilter(this);
}

bool THintTracker::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* widget = qobject_cast<const QWidget*>(watched);
        return widget != nullptr && widget->window() == parent();
    }
    if (event->type() == QEvent::Hide && qobject_cast<QMenu*>(watched) != nullptr) {
        menuClosed_ = true;
    } else if (event->type() == QEvent::Enter) {
        if (auto* widget = qobject_cast<QWidget*>(watched)) {
            hovered_ = widget;
        }
    } else if (event->type() == QEvent::Leave && watched == hovered_) {
        // Back on the parent, which the pointer never left; leaving the
        // window leaves every widget in turn up to the window itself.
        hovered_ = hovered_->parentWidget();
    }
    return false;
}

void THintTracker::takeHint() {
    const QString hint = hintOf(hovered_);
    // The control the pointer comes back to when a menu closes is no
    // change of the pointer's making: what the menu's command wrote stays.
    if (menuClosed_ && QApplication::activePopupWidget() == nullptr) {
        menuClosed_ = false;
        last_ = hint;
        return;
    }
    if (hint != last_) {
        last_ = hint;
        writer_(hint);
    }
}

}  // namespace garbolin::ui
