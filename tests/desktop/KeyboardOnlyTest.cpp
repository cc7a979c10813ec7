// SPDX-License-Identifier: GPL-3.0-or-later
// The window used from the keyboard alone: Ctrl+Tab and Ctrl+Shift+Tab take
// the focus out of the grid and round again, Shift+F10 opens the focused
// control's popup menu after its key-down, and Alt+Down, Alt+Up and F4 open
// the font list.

#include <QAbstractItemView>
#include <QMenu>
#include <QSignalSpy>
#include <QtTest>

#include "UiHarness.h"
#include "widgets/TBitBtn.h"
#include "widgets/TComboBox.h"
#include "widgets/TPopupMenu.h"
#include "widgets/TStatusBar.h"
#include "widgets/TStringGrid.h"

using garbolin::testing::Harness;
using garbolin::testing::KeyStroke;
using garbolin::testing::press;
using garbolin::ui::TASCII;

Q_DECLARE_METATYPE(KeyStroke)

namespace {

constexpr quint32 kTabKey = 0x09;
constexpr quint32 kF10Key = 0x79;
constexpr quint32 kF4Key = 0x73;
constexpr quint32 kDownKey = 0x28;

const KeyStroke kCtrlTab{Qt::Key_Tab, Qt::ControlModifier, kTabKey, QStringLiteral("\t")};
const KeyStroke kCtrlShiftTab{Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, kTabKey,
                              QString()};

struct Shown : Harness {
    Shown() {
        window.show();
        window.activateWindow();
        window.StringGrid1->setFocus();
    }
};

}  // namespace

class KeyboardOnlyTest : public QObject {
    Q_OBJECT
  private slots:
    void ctrlTabLeavesTheGridAndComesBack() {
        Shown h;
        QVERIFY(QTest::qWaitForWindowActive(&h.window));
        QSignalSpy keyDowns(&h.window, &TASCII::KeyDown);
        const int row = h.window.StringGrid1->Row();
        const QList<QWidget*> order = {h.window.BitBtn1, h.window.BitBtn2, h.window.ComboBox1,
                                       h.window.StringGrid1};
        for (QWidget* next : order) {
            press(h.window, kCtrlTab);
            QCOMPARE(h.window.focusWidget(), next);
        }
        press(h.window, kCtrlShiftTab);
        QCOMPARE(h.window.focusWidget(), h.window.ComboBox1);
        press(h.window, kCtrlShiftTab);
        QCOMPARE(h.window.focusWidget(), h.window.BitBtn2);
        // Moving the focus is all the keys do: no key-down, no tab typed.
        QCOMPARE(keyDowns.count(), 0);
        QCOMPARE(h.window.StringGrid1->Row(), row);

        // Tab alone still stays in the grid and types a tab.
        h.window.StringGrid1->setFocus();
        press(h.window, KeyStroke{Qt::Key_Tab, Qt::NoModifier, kTabKey, QStringLiteral("\t")});
        QCOMPARE(h.window.focusWidget(), h.window.StringGrid1);
        QCOMPARE(h.window.StringGrid1->Row(), 10);
    }

    void shiftF10OpensTheGridsMenuAfterTheKeyDown() {
        Shown h;
        QVERIFY(QTest::qWaitForWindowActive(&h.window));
        h.window.StringGrid1->setRow(66);
        QString statusWhenShown;
        connect(h.window.PopupMenu2, &QMenu::aboutToShow, this,
                [&] { statusWhenShown = h.window.StatusBar1->SimpleText(); });
        QSignalSpy keyDowns(&h.window, &TASCII::KeyDown);
        press(h.window, KeyStroke{Qt::Key_F10, Qt::ShiftModifier, kF10Key, QString()});
        QTRY_VERIFY(h.window.PopupMenu2->isVisible());
        QCOMPARE(keyDowns.count(), 1);
        QCOMPARE(keyDowns.front().front().toUInt(), kF10Key);
        QVERIFY2(statusWhenShown.contains(QStringLiteral("79")), qPrintable(statusWhenShown));
        // At the current cell.
        const QRect cell = h.window.StringGrid1->cellRect(h.window.StringGrid1->Col(), 66);
        const QPoint corner = h.window.PopupMenu2->geometry().topLeft();
        const QRect cellOnScreen(h.window.StringGrid1->viewport()->mapToGlobal(cell.topLeft()),
                                 cell.size());
        QVERIFY(cellOnScreen.adjusted(-4, -4, 4, 4).contains(corner));
        h.window.PopupMenu2->close();

        // F10 alone opens nothing.
        press(h.window, KeyStroke{Qt::Key_F10, Qt::NoModifier, kF10Key, QString()});
        QTest::qWait(50);
        QVERIFY(!h.window.PopupMenu2->isVisible());
    }

    void fontListOpensFromTheKeyboard_data() {
        QTest::addColumn<KeyStroke>("stroke");
        QTest::newRow("Alt+Down") << KeyStroke{Qt::Key_Down, Qt::AltModifier, kDownKey, QString()};
        QTest::newRow("Alt+Up") << KeyStroke{Qt::Key_Up, Qt::AltModifier, 0x26, QString()};
        QTest::newRow("F4") << KeyStroke{Qt::Key_F4, Qt::NoModifier, kF4Key, QString()};
    }
    void fontListOpensFromTheKeyboard() {
        QFETCH(KeyStroke, stroke);
        Shown h;
        QVERIFY(QTest::qWaitForWindowActive(&h.window));
        h.window.ComboBox1->setFocus();
        QSignalSpy keyDowns(&h.window, &TASCII::KeyDown);
        press(h.window, stroke);
        QTRY_VERIFY(h.window.ComboBox1->view()->isVisible());
        QCOMPARE(keyDowns.count(), 0);
        h.window.ComboBox1->hidePopup();
        QCOMPARE(h.window.focusWidget(), h.window.ComboBox1);
    }
};

QTEST_MAIN(KeyboardOnlyTest)
#include "KeyboardOnlyTest.moc"
