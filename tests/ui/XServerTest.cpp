// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on a real X server: key events typed by xdotool through
// the server, and the copied text read back by another program (xclip).

#include <QtGui/qguiapplication_platform.h>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMenu>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "SafeEnvironment.h"
#include "UiHarness.h"
#include "UnidadAbout.h"
#include "keys/InputMethods.h"
#include "platform/linux/session/X11KeyInput.h"
#include "widgets/TBitBtn.h"
#include "widgets/TComboBox.h"
#include "widgets/TStatusBar.h"
#include "widgets/TStringGrid.h"

using garbolin::testing::FakeServices;
using garbolin::testing::Harness;

namespace {

// The services' presses read from the toolkit's X connection, as the
// Linux services read them.
FakeServices withServerKeys(FakeServices fake) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    fake.keyInput =
        garbolin::linux_backend::x11KeyInput(x11 != nullptr ? x11->connection() : nullptr, nullptr);
    return fake;
}

// A US layout whose key events carry X keysyms as their native keys.
FakeServices usKeysyms() {
    FakeServices fake = withServerKeys({});
    fake.nativeKeys = {{0xFFE1, 0x10}, {0xFFE9, 0x12}, {0x41, 0x41},
                       {0x61, 0x41},   {0x62, 0x42},   {0xFF0D, 0x0D}};
    return fake;
}

// Runs a tool to its end while this program keeps answering the server
// (the clipboard's owner must serve the tool's request).
QByteArray run(const QString& tool, const QStringList& arguments) {
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty()) {
        qWarning("%s is not installed", qPrintable(tool));
        return {};
    }
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted(5000)) {
        return {};
    }
    QDeadlineTimer deadline(10000);
    while (process.state() != QProcess::NotRunning && !deadline.hasExpired()) {
        QTest::qWait(10);
    }
    return process.readAllStandardOutput();
}

}  // namespace

class XServerTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { QCursor::setPos(0, 0); }  // the pointer off the window

    void realKeysSelectRowsAndNameKeys() {
        Harness h(usKeysyms());
        h.window.show();
        h.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&h.window));
        auto status = [&] { return h.window.StatusBar1->SimpleText(); };

        run("xdotool", {"key", "--delay", "30", "shift+a"});
        QTRY_COMPARE(h.window.StringGrid1->Row(), 66);
        QCOMPARE(h.window.StringGrid1->Col(), 1);
        QCOMPARE(status(), QStringLiteral("Press any key"));

        run("xdotool", {"key", "--delay", "30", "b"});
        QTRY_COMPARE(h.window.StringGrid1->Row(), 99);
        QCOMPARE(status(), QStringLiteral("Virtual key code: [Hex] 42\tB"));

        run("xdotool", {"key", "--delay", "30", "alt+a"});
        QTRY_COMPARE(status(), QStringLiteral("Virtual key code: [Hex] 41\tA"));
        QTest::qWait(100);
        QCOMPARE(h.window.StringGrid1->Row(), 99);  // Alt: no character event

        run("xdotool", {"key", "--delay", "30", "Return"});
        QTRY_COMPARE(h.window.StringGrid1->Row(), 14);
        QCOMPARE(status(),
                 QStringLiteral(
                     "Control character:    CR (Carriage return)\tRetorno de carro (Spanish)"));
        h.preview.hide();
    }

    // A dead key and the key it composes with raise their key-downs, in
    // order, though the input method keeps both presses; ordinary keys
    // still raise one key-down each.
    void deadKeyThenLetterArrivesAsOneCharacter() {
        run("setxkbmap", {"es"});
        FakeServices fake = usKeysyms();
        fake.nativeKeys[0xFE51] = 0xDE;  // the dead acute accent's key
        Harness h(std::move(fake));
        QSignalSpy keyDowns(&h.window, &garbolin::ui::TASCII::KeyDown);
        auto keyDownCodes = [&] {
            QList<uint> codes;
            for (const QList<QVariant>& arguments : keyDowns) {
                codes.append(arguments.at(0).toUInt());
            }
            keyDowns.clear();
            return codes;
        };
        auto status = [&] { return h.window.StatusBar1->SimpleText(); };
        h.window.show();
        h.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&h.window));

        run("xdotool", {"key", "--delay", "30", "b"});
        QTRY_COMPARE(h.window.StringGrid1->Row(), 99);
        QVERIFY(QTest::qWaitForWindowActive(&h.window));
        QCOMPARE(keyDownCodes(), QList<uint>{0x42});

        run("xdotool", {"key", "--delay", "30", "dead_acute"});
        QTRY_COMPARE(status(), QStringLiteral("Virtual key code: [Hex] DE\tOEM defined"));
        run("xdotool", {"key", "--delay", "30", "a"});
        QTRY_COMPARE(h.window.StringGrid1->Row(), 0xE1 + 1);  // á
        QCOMPARE(status(), QStringLiteral("Virtual key code: [Hex] 41\tA"));
        QCOMPARE(keyDownCodes(), (QList<uint>{0xDE, 0x41}));

        run("xdotool", {"key", "--delay", "30", "b"});
        QTRY_COMPARE(h.window.StringGrid1->Row(), 99);
        QCOMPARE(keyDownCodes(), QList<uint>{0x42});

        // The dead key still held when the letter comes.
        run("xdotool",
            {"keydown", "dead_acute", "key", "--delay", "30", "a", "keyup", "dead_acute"});
        QTRY_COMPARE(h.window.StringGrid1->Row(), 0xE1 + 1);
        QTest::qWait(100);
        QCOMPARE(keyDownCodes(), (QList<uint>{0xDE, 0x41}));
        run("setxkbmap", {"us"});
        h.preview.hide();
    }

    // The input method made ready (as the window does once idle) while a
    // dead key waits for its letter: the letter still composes with it.
    void inputMethodPreparedMidSequenceStillComposes() {
        run("setxkbmap", {"es"});
        FakeServices fake = usKeysyms();
        fake.nativeKeys[0xFE51] = 0xDE;
        Harness h(std::move(fake));
        auto status = [&] { return h.window.StatusBar1->SimpleText(); };
        h.window.show();
        h.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&h.window));

        run("xdotool", {"key", "--delay", "30", "dead_acute"});
        QTRY_COMPARE(status(), QStringLiteral("Virtual key code: [Hex] DE\tOEM defined"));
        garbolin::ui::prepareInputMethod(h.fake);
        run("xdotool", {"key", "--delay", "30", "a"});
        QTRY_COMPARE(h.window.StringGrid1->Row(), 0xE1 + 1);  // á
        run("setxkbmap", {"us"});
        h.preview.hide();
    }

    // The Menu key raises its key-down, and only then the grid's popup menu
    // opens.
    void menuKeyRaisesKeyDownBeforeTheMenu() {
        FakeServices fake = usKeysyms();
        fake.nativeKeys[0xFF67] = 0x5D;  // XK_Menu
        Harness h(std::move(fake));
        QSignalSpy keyDowns(&h.window, &garbolin::ui::TASCII::KeyDown);
        auto status = [&] { return h.window.StatusBar1->SimpleText(); };
        h.window.show();
        h.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&h.window));

        QString statusWhenShown;
        QMenu* shownMenu = nullptr;
        for (QMenu* menu : h.window.findChildren<QMenu*>()) {
            connect(menu, &QMenu::aboutToShow, this, [&, menu] {
                shownMenu = menu;
                statusWhenShown = status();
            });
        }
        run("xdotool", {"key", "--delay", "30", "Menu"});
        QTRY_VERIFY(shownMenu != nullptr);
        const QString expected =
            QStringLiteral("Virtual key code: [Hex] 5D\tApplications key (M$ keyboard)");
        QCOMPARE(statusWhenShown, expected);
        QCOMPARE(shownMenu->objectName(), QStringLiteral("PopupMenu2"));
        QCOMPARE(keyDowns.count(), 1);
        shownMenu->close();
        QTest::qWait(100);
        QCOMPARE(keyDowns.count(), 1);
        QCOMPARE(status(), expected);
        h.preview.hide();
    }

    // A dead key typed while a button or the font list has the focus
    // composes as on the grid: the key-down that takes the focus to the
    // grid loses nothing.
    void deadKeyComposesWhateverControlHadTheFocus() {
        run("setxkbmap", {"es"});
        FakeServices fake = usKeysyms();
        fake.nativeKeys[0xFE51] = 0xDE;
        fake.nativeKeys[0x65] = 0x45;
        Harness h(std::move(fake));
        h.window.show();
        h.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&h.window));
        const int eAcuteRow = 0xE9 + 1;

        QTest::mouseClick(h.window.BitBtn2, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), h.window.BitBtn2);
        run("xdotool", {"key", "--delay", "30", "dead_acute", "e"});
        QTRY_COMPARE(h.window.StringGrid1->Row(), eAcuteRow);

        run("xdotool", {"key", "--delay", "30", "b"});
        QTRY_COMPARE(h.window.StringGrid1->Row(), 99);
        h.window.ComboBox1->setFocus();
        h.window.ComboBox1->showPopup();
        QTest::qWait(200);
        run("xdotool", {"key", "--delay", "30", "Escape"});
        QTRY_VERIFY(!h.window.ComboBox1->view()->isVisible());
        run("xdotool", {"key", "--delay", "30", "dead_acute", "e"});
        QTRY_COMPARE(h.window.StringGrid1->Row(), eAcuteRow);
        run("setxkbmap", {"us"});
        h.preview.hide();
    }

    // The check item of the grid's menu writes the sequences into the
    // empty key cells and takes them out again; Copy follows.
    void deadKeysItemTogglesCellsAndCopiedText() {
        Harness h(withServerKeys(garbolin::testing::spanishFake()));
        h.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&h.window));
        const int aAcuteRow = 0xE1 + 1;
        const auto copied = [&] {
            h.window.StringGrid1->setSelection(QPoint(1, aAcuteRow), QPoint(2, aAcuteRow + 1));
            h.window.BitBtn2Click();
            return QString::fromUtf8(run("xclip", {"-o", "-selection", "clipboard"}));
        };
        QVERIFY(!h.window.Teclasmuertas1->isChecked());
        QCOMPARE(h.window.StringGrid1->Cells(2, aAcuteRow), QString());
        QCOMPARE(copied(), QStringLiteral("á\t\t\t\r\nâ\t\t\t\r\n"));

        h.window.Teclasmuertas1->trigger();
        QVERIFY(h.window.Teclasmuertas1->isChecked());
        QCOMPARE(h.window.StringGrid1->Cells(2, aAcuteRow), QStringLiteral("´, A"));
        QCOMPARE(h.window.StringGrid1->Cells(2, 'a' + 1), QStringLiteral("A"));
        QCOMPARE(copied(), QStringLiteral("á\t´, A\t\t\r\nâ\tMayús+ `, A\t\r\n"));

        h.window.Teclasmuertas1->trigger();
        QCOMPARE(h.window.StringGrid1->Cells(2, aAcuteRow), QString());
        QCOMPARE(copied(), QStringLiteral("á\t\t\t\r\nâ\t\t\t\r\n"));
        h.preview.hide();
    }

    // Ctrl+Insert from the server's keyboard: its key-down, then the
    // characters alone on the clipboard, as another program reads them.
    void ctrlInsertCopiesTheCharactersAlone() {
        FakeServices fake = usKeysyms();
        fake.nativeKeys[0xFF63] = 0x2D;  // XK_Insert
        Harness h(std::move(fake));
        QSignalSpy keyDowns(&h.window, &garbolin::ui::TASCII::KeyDown);
        h.window.show();
        h.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&h.window));
        h.window.StringGrid1->setSelection(QPoint(2, 66), QPoint(1, 68));
        run("xdotool", {"key", "--delay", "30", "ctrl+Insert"});
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("ABC"));
        QCOMPARE(QString::fromUtf8(run("xclip", {"-o", "-selection", "clipboard"})),
                 QStringLiteral("ABC"));
        QVERIFY(!keyDowns.isEmpty());
        QCOMPARE(keyDowns.last().at(0).toUInt(), 0x2Du);
        h.preview.hide();
    }

    // "Copy character" chosen with the mouse from the grid's menu, on
    // control rows selected with the mouse: its message stays when the menu
    // closes over the grid, as it does after Ctrl+Insert. The waits run an
    // event loop that blocks, where the status bar takes the hint under the
    // pointer.
    void copyCharacterMessageStaysAfterTheMouseMenu() {
        Harness h(usKeysyms());
        h.window.show();
        h.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&h.window));
        garbolin::ui::TStringGrid& grid = *h.window.StringGrid1;
        const auto status = [&] { return h.window.StatusBar1->SimpleText(); };
        const auto idleUntil = [](const std::function<bool()>& done) {
            for (int i = 0; i < 100 && !done(); ++i) {
                QEventLoop loop;
                QTimer::singleShot(20, &loop, &QEventLoop::quit);
                loop.exec();
            }
            return done();
        };
        const auto moveTo = [](QPoint global) {
            run("xdotool", {"mousemove", QString::number(global.x()), QString::number(global.y())});
        };
        // The control rows 2 to 4 selected with the mouse.
        moveTo(grid.viewport()->mapToGlobal(grid.cellRect(1, 2).center()));
        run("xdotool", {"mousedown", "1"});
        moveTo(grid.viewport()->mapToGlobal(grid.cellRect(1, 4).center()));
        run("xdotool", {"mouseup", "1"});
        QVERIFY(idleUntil([&] { return grid.Selection().bottom == 4; }));
        run("xdotool", {"click", "3"});
        QMenu* menu = h.window.findChild<QMenu*>(QStringLiteral("PopupMenu2"));
        QVERIFY(menu != nullptr);
        QVERIFY(idleUntil([&] { return menu->isVisible(); }));
        moveTo(menu->mapToGlobal(menu->actionGeometry(h.window.Copiarcaracter1).center()));
        QVERIFY(idleUntil([&] { return menu->activeAction() == h.window.Copiarcaracter1; }));
        run("xdotool", {"click", "1"});
        const QString nothingCopied =
            QStringLiteral("Nothing copied: the selection holds only control characters");
        QVERIFY(idleUntil([&] { return !menu->isVisible() && status() == nothingCopied; }));
        idleUntil([] { return false; });
        QCOMPARE(status(), nothingCopied);
        h.preview.hide();
    }

    // The window system would otherwise show the application's name there.
    void previewTitleBarStaysEmpty() {
        Harness h;
        h.window.StringGrid1->setRow(66);
        QVERIFY(QTest::qWaitForWindowExposed(&h.preview));
        const QByteArray title =
            run("xdotool", {"getwindowname", QString::number(h.preview.winId())});
        QCOMPARE(title.trimmed(), QByteArray());
        QVERIFY(!title.isEmpty());  // the tool did answer
        h.preview.hide();
    }

    // The text itself is core's; this checks that it leaves the program as
    // Unicode, line ends included.
    void copiedTextReachesOtherProgramsInUnicode() {
        Harness h(usKeysyms());
        h.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&h.window));
        h.window.StringGrid1->setSelection(QPoint(1, 242), QPoint(3, 243));
        h.window.BitBtn2Click();
        QVERIFY(h.shown.empty());
        const QByteArray pasted = run("xclip", {"-o", "-selection", "clipboard"});
        QCOMPARE(QString::fromUtf8(pasted), QStringLiteral("ñ\t\t\tF1\t\r\nò\t\t\tF2\t\r\n"));
    }

    // The About box's mail link, started from a folder that holds a
    // program of the mail opener's name, with "." first on PATH: the
    // opener of the absolute entry runs, never the folder's.
    void mailLinkNeverRunsAProgramOfTheWorkingFolder() {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        QVERIFY(QDir(work.path()).mkdir(QStringLiteral("bin")));
        const auto fakeOpener = [&](const QString& path, const QString& marker) {
            QFile script(work.filePath(path));
            QVERIFY(script.open(QIODevice::WriteOnly));
            script.write("#!/bin/sh\necho \"$*\" > '" + work.filePath(marker).toUtf8() + "'\n");
            script.close();
            script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        };
        fakeOpener(QStringLiteral("xdg-open"), QStringLiteral("from-working-folder"));
        fakeOpener(QStringLiteral("bin/xdg-open"), QStringLiteral("from-path"));
        const QByteArray path = qgetenv("PATH");
        const QByteArray bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        const QString folder = QDir::currentPath();
        QDir::setCurrent(work.path());
        qputenv("PATH", ".:" + work.filePath(QStringLiteral("bin")).toUtf8());
        garbolin::app::secureProcessEnvironment();

        garbolin::ui::TForm1 about(nullptr, 0x04090409);
        about.Label4Click();
        QTRY_VERIFY(QFile::exists(work.filePath(QStringLiteral("from-path"))));
        QVERIFY(!QFile::exists(work.filePath(QStringLiteral("from-working-folder"))));

        QDir::setCurrent(folder);
        qputenv("PATH", path);
        if (bus.isEmpty()) {
            qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        } else {
            qputenv("DBUS_SESSION_BUS_ADDRESS", bus);
        }
    }
};

QTEST_MAIN(XServerTest)
#include "XServerTest.moc"
