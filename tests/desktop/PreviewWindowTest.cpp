// SPDX-License-Identifier: GPL-3.0-or-later
// The preview among the desktop's windows, under a window manager: it
// belongs to the main window (transient for it, minimised and restored
// with it, kept above it) and never takes the keyboard.

#include <QProcess>
#include <QStandardPaths>
#include <QWindow>
#include <QtTest>

#include "UiHarness.h"
#include "UnidadAyuda.h"
#include "core/Preview.h"
#include "widgets/TMessageBox.h"
#include "widgets/TStringGrid.h"

using garbolin::testing::Harness;

namespace {

QString run(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(QStandardPaths::findExecutable(tool), arguments);
    if (!process.waitForStarted(5000)) {
        return QString();
    }
    QDeadlineTimer deadline(10000);
    while (process.state() != QProcess::NotRunning && !deadline.hasExpired()) {
        QTest::qWait(10);
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

QString windowId(const QWidget& window) {
    return QString::number(window.winId());
}

// Whether the X server shows a window (the window manager unmaps the
// windows it minimises).
bool mapped(const QWidget& window) {
    return run("xwininfo", {"-id", windowId(window)}).contains(QStringLiteral("IsViewable"));
}

// The managed windows from the bottom of the stack to its top, as the
// window manager tells the X server.
QList<WId> stackingOrder() {
    const QString property = run("xprop", {"-root", "_NET_CLIENT_LIST_STACKING"});
    QList<WId> windows;
    const qsizetype list = property.indexOf(QLatin1Char('#'));
    if (list < 0) {
        return windows;
    }
    for (const QString& id : property.mid(list + 1).split(QLatin1Char(','))) {
        windows.append(static_cast<WId>(id.trimmed().toULongLong(nullptr, 16)));
    }
    return windows;
}

// Shows the main window and, by selecting a row, the preview beside it.
void showBoth(Harness& h) {
    h.window.show();
    h.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&h.window));
    h.window.StringGrid1->setRow(66);
    QTRY_VERIFY(h.preview.isVisible());
    QTRY_VERIFY(mapped(h.preview));
}

}  // namespace

class PreviewWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        QVERIFY2(!run("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}).isEmpty(),
                 "no window manager runs");
    }

    void previewIsTransientForTheMainWindow() {
        Harness h;
        showBoth(h);
        QCOMPARE(h.preview.windowHandle()->transientParent(), h.window.windowHandle());
        const QString transient = run("xprop", {"-id", windowId(h.preview), "WM_TRANSIENT_FOR"});
        QVERIFY2(transient.contains(QStringLiteral("0x") + QString::number(h.window.winId(), 16)),
                 qPrintable(transient));
        const QString state = run("xprop", {"-id", windowId(h.preview), "_NET_WM_STATE"});
        QVERIFY2(state.contains(QStringLiteral("_NET_WM_STATE_ABOVE")), qPrintable(state));
    }

    void previewGoesAndComesWithTheMainWindow() {
        Harness h;
        showBoth(h);
        h.window.showMinimized();
        QTRY_VERIFY(!mapped(h.window));
        QTRY_VERIFY(!mapped(h.preview));
        h.window.showNormal();
        h.window.activateWindow();
        QTRY_VERIFY(mapped(h.window));
        QTRY_VERIFY(mapped(h.preview));
    }

    // The first placements, before the window manager has told the frames,
    // put the frames where they belong, as every later one does: the main
    // window's frame centred on the screen, the preview's top-left corner
    // beside the pointer.
    void firstPlacementsPlaceTheFrames() {
        Harness h;
        h.window.show();
        h.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&h.window));
        QTRY_VERIFY(h.window.frameGeometry() != h.window.geometry());
        QTest::qWait(200);
        const QPoint screenCentre = h.window.screen()->geometry().center();
        const QPoint windowCentre = h.window.frameGeometry().center();
        QVERIFY2(
            (windowCentre - screenCentre).manhattanLength() <= 1,
            qPrintable(
                QStringLiteral("frame centre %1,%2").arg(windowCentre.x()).arg(windowCentre.y())));

        const QPoint pointer(300, 200);
        const auto expected = garbolin::core::previewPlacement(
            {pointer.x(), pointer.y()},
            {h.window.screen()->geometry().width(), h.window.screen()->geometry().height()},
            {1, 1});
        for (int show = 0; show < 2; ++show) {
            h.preview.hide();
            QTRY_VERIFY(!mapped(h.preview));
            h.preview.showBeside(pointer, h.window);
            QTRY_VERIFY(mapped(h.preview));
            QTRY_VERIFY(h.preview.frameGeometry() != h.preview.geometry());
            QTest::qWait(200);
            QCOMPARE(h.preview.frameGeometry().topLeft(), QPoint(expected.x, expected.y));
        }
    }

    // A click on the preview leaves the main window active, and the keys
    // typed next reach the main window's key handling.
    void clickOnThePreviewKeepsTheKeys() {
        Harness h;
        showBoth(h);
        const QRect preview = h.preview.frameGeometry();
        run("xdotool", {"mousemove", QString::number(preview.center().x()),
                        QString::number(preview.center().y()), "click", "1"});
        QTest::qWait(300);
        QCOMPARE(QApplication::activeWindow(), &h.window);
        run("xdotool", {"key", "--delay", "30", "b"});
        QTRY_COMPARE(h.window.StringGrid1->Row(), 'b' + 1);
    }

    // The program's own boxes open above the top-most preview and can be
    // read and answered whole; the preview leaves the top band for as long
    // as a box is up.
    void dialogsOpenAboveThePreview_data() {
        QTest::addColumn<int>("dialog");
        QTest::newRow("message box") << 0;
        QTest::newRow("help bubble") << 1;
        QTest::newRow("About box") << 2;
    }
    void dialogsOpenAboveThePreview() {
        QFETCH(int, dialog);
        Harness h;
        showBoth(h);
        QList<WId> order;
        WId opened = 0;
        QString boxState;
        QString previewState;
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            QVERIFY(box != nullptr);
            opened = box->winId();
            QTRY_VERIFY(mapped(*box));
            QTRY_VERIFY(stackingOrder().contains(opened));
            QTest::qWait(200);
            order = stackingOrder();
            boxState = run("xprop", {"-id", windowId(*box), "_NET_WM_STATE"});
            previewState = run("xprop", {"-id", windowId(h.preview), "_NET_WM_STATE"});
            box->close();
        });
        switch (dialog) {
            case 0: {
                garbolin::ui::MessageBoxRequest request;
                request.caption = QStringLiteral("Garbolin");
                request.text = QStringLiteral("?");
                request.buttons = QMessageBox::Yes | QMessageBox::No;
                request.defaultButton = QMessageBox::Yes;
                garbolin::ui::showMessageBox(&h.window, request);
                break;
            }
            case 1:
                garbolin::ui::showHelpBubble(&h.window, h.window.ComboBox1,
                                             garbolin::core::Bubble::WhatIsThis, false);
                break;
            default:
                h.window.SpeedButton1Click();
                break;
        }
        QVERIFY(opened != 0);
        const qsizetype preview = order.indexOf(h.preview.winId());
        QVERIFY2(preview >= 0, "the preview is not managed");
        QVERIFY2(order.indexOf(opened) > preview, "the dialog opened below the preview");
        // Neither is above other programs while the box is up: the box would
        // cover a program the user switches to.
        const QString above = QStringLiteral("_NET_WM_STATE_ABOVE");
        QVERIFY2(!boxState.contains(above), qPrintable(boxState));
        QVERIFY2(!previewState.contains(above), qPrintable(previewState));
        // The preview is top-most again once the box is gone.
        QString state;
        QTRY_VERIFY2(
            (state = run("xprop", {"-id", windowId(h.preview), "_NET_WM_STATE"})).contains(above),
            qPrintable(state));
    }
};

QTEST_MAIN(PreviewWindowTest)
#include "PreviewWindowTest.moc"
