// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <exception>
#include <functional>

namespace garbolin::ui {

// The application object. An exception that escapes an event handler is
// shown with its message, and the event loop goes on.
class TApplication : public QApplication {
    Q_OBJECT
  public:
    TApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Shows an exception's message; by default a message box with the
    // application title as caption. Tests replace it.
    using ExceptionDisplay = std::function<void(const QString& message)>;
    void setExceptionDisplay(ExceptionDisplay display) { display_ = std::move(display); }
    void showException(const QString& message);
    // The language of the message box's buttons.
    void setSpanishUi(bool spanish) { spanishUi_ = spanish; }

  private:
    ExceptionDisplay display_;
    bool spanishUi_ = false;
};

}  // namespace garbolin::ui
