// SPDX-License-Identifier: GPL-3.0-or-later
#include "TApplication.h"

#include <QThreadPool>
#include <QTimer>
#include <QWidget>

#include "TMessageBox.h"

namespace garbolin::ui {

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // The toolkit splits a fill of many lines (a scroll bar's groove) over
    // a pool of threads, one a piece, each with a stack and a heap of its
    // own; the window's fills are small, and one thread does them as fast.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
}

namespace {

// A window of a fixed size cannot be maximised. A compositor that leaves
// the frame to the window (mutter) gets the toolkit's own title bar, whose
// maximise button and double click ask for it all the same: the window is
// given its normal state back at once.
void keepFixedSizeWindowUnmaximised(QObject* receiver, const QEvent* event) {
    if (event->type() != QEvent::WindowStateChange || !receiver->isWidgetType()) {
        return;
    }
    auto* window = static_cast<QWidget*>(receiver);
    if (!window->isWindow() || !window->windowState().testFlag(Qt::WindowMaximized) ||
        window->minimumSize() != window->maximumSize()) {
        return;
    }
    QTimer::singleShot(0, window, [window] {
        window->setWindowState(window->windowState() & ~Qt::WindowMaximized);
    });
}

}  // namespace

bool TApplication::notify(QObject* receiver, QEvent* event) {
    keepFixedSizeWindowUnmaximised(receiver, event);
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        showException(QString::fromUtf8(error.what()));
    } catch (...) {
        showException(QStringLiteral("Unknown error"));
    }
    return false;
}

void TApplication::showException(const QString& message) {
    if (display_) {
        display_(message);
        return;
    }
    MessageBoxRequest request;
    request.icon = QMessageBox::Critical;
    request.caption = applicationName();  // the application title
    request.text = message;
    request.spanish = spanishUi_;
    showMessageBox(activeWindow(), request);
}

}  // namespace garbolin::ui
