// SPDX-License-Identifier: GPL-3.0-or-later
// An exception that escapes an event handler is shown with its message and
// the program goes on.

#include <QtTest>
#include <stdexcept>

#include "widgets/TApplication.h"

namespace {

// Throws from its handler for the first event it gets, handles the rest.
class Thrower : public QObject {
  public:
    int handled = 0;
    bool event(QEvent* event) override {
        if (event->type() != QEvent::User) {
            return QObject::event(event);
        }
        if (handled++ == 0) {
            throw std::runtime_error("Cannot open clipboard");
        }
        return true;
    }
};

}  // namespace

class ApplicationTest : public QObject {
    Q_OBJECT
  private slots:
    void exceptionInAHandlerIsShownAndTheLoopGoesOn() {
        auto* app = static_cast<garbolin::ui::TApplication*>(QCoreApplication::instance());
        QStringList shown;
        app->setExceptionDisplay([&shown](const QString& message) { shown << message; });
        Thrower thrower;
        QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
        QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
        QCoreApplication::processEvents();
        QCOMPARE(shown, QStringList{QStringLiteral("Cannot open clipboard")});
        QCOMPARE(thrower.handled, 2);
    }
};

int main(int argc, char** argv) {
    garbolin::ui::TApplication application(argc, argv);
    ApplicationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ApplicationTest.moc"
