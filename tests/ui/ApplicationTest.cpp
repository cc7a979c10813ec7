// SPDX-License-Identifier: GPL-3.0-or-later
// An exception that escapes an event handler is shown with its message and
// the program goes on; a fixed-size window is never maximised.

#include <QWidget>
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

    // A fixed-size window asked to maximise (the toolkit's own title bar on
    // a compositor without frames offers it) keeps its normal state; a
    // resizable one maximises.
    void fixedSizeWindowsStayUnmaximised() {
        QWidget fixed;
        fixed.setFixedSize(200, 100);
        QWidget resizable;
        resizable.resize(200, 100);
        for (QWidget* window : {&fixed, &resizable}) {
            window->show();
            window->setWindowState(Qt::WindowMaximized);
        }
        QTRY_VERIFY(!fixed.windowState().testFlag(Qt::WindowMaximized));
        QCOMPARE(fixed.size(), QSize(200, 100));
        QVERIFY(resizable.windowState().testFlag(Qt::WindowMaximized));
    }
};

int main(int argc, char** argv) {
    garbolin::ui::TApplication application(argc, argv);
    ApplicationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ApplicationTest.moc"
