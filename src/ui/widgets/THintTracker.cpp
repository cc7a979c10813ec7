// SPDX-License-Identifier: GPL-3.0-or-later
#include "THintTracker.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCursor>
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
}

void THintTracker::takeHint() {
    const QString hint = hintOf(QApplication::widgetAt(QCursor::pos()));
    if (hint != last_) {
        last_ = hint;
        writer_(hint);
    }
}

}  // namespace garbolin::ui
