// SPDX-License-Identifier: GPL-3.0-or-later
#include "TApplication.h"

#include <QThreadPool>

#include "TMessageBox.h"

namespace garbolin::ui {

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // The toolkit splits a fill of many lines (a scroll bar's groove) over
    // a pool of threads, one a piece, each with a stack and a heap of its
    // own; the window's fills are small, and one thread does them as fast.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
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
