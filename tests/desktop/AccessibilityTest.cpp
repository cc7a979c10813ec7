// SPDX-License-Identifier: GPL-3.0-or-later
// What screen readers are told, seen through Qt's accessibility interfaces:
// the grid as a table with its header cells and the current cell, the
// status bar's text, the preview's name. (The events that tell of changes
// reach only an active screen reader: atspi-test.sh listens for them.)

#include <QAccessible>
#include <QtTest>

#include "PreviewName.h"
#include "UiHarness.h"
#include "widgets/TPanel.h"
#include "widgets/TStatusBar.h"
#include "widgets/TStringGrid.h"

using garbolin::testing::FakeServices;
using garbolin::testing::Harness;
using garbolin::testing::KeyStroke;
using garbolin::testing::press;

class AccessibilityTest : public QObject {
    Q_OBJECT
  private slots:
    void gridReadsAsATable() {
        Harness h;
        h.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&h.window));
        QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(h.window.StringGrid1);
        QVERIFY(grid != nullptr);
        QCOMPARE(grid->role(), QAccessible::Table);
        QAccessibleTableInterface* table = grid->tableInterface();
        QVERIFY(table != nullptr);
        QCOMPARE(table->rowCount(), 256);
        QCOMPARE(table->columnCount(), 6);
        QCOMPARE(table->columnDescription(1), QStringLiteral("Character"));

        // The row of "A" (code 65), cell by cell, with its header cells.
        const QStringList expected = {
            h.window.StringGrid1->Cells(0, 66), QStringLiteral("A"),
            h.window.StringGrid1->Cells(2, 66), QStringLiteral("41"),
            h.window.StringGrid1->Cells(4, 66), h.window.StringGrid1->Cells(5, 66)};
        for (int c = 0; c < 6; ++c) {
            QAccessibleInterface* cell = table->cellAt(65, c);
            QVERIFY(cell != nullptr);
            QCOMPARE(cell->role(), QAccessible::Cell);
            QCOMPARE(cell->text(QAccessible::Name), expected[c]);
            QAccessibleTableCellInterface* position = cell->tableCellInterface();
            QCOMPARE(position->rowIndex(), 65);
            QCOMPARE(position->columnIndex(), c);
            QCOMPARE(position->columnHeaderCells().size(), 1);
            QCOMPARE(position->columnHeaderCells().front()->text(QAccessible::Name),
                     h.window.StringGrid1->Cells(c, 0));
            QCOMPARE(position->columnHeaderCells().front()->role(), QAccessible::ColumnHeader);
            // Cells are children of the table, found again by their index.
            QCOMPARE(grid->child(grid->indexOfChild(cell)), cell);
            QCOMPARE(cell->parent(), grid);
        }
    }

    void currentCellFollowsTheKeys() {
        Harness h;
        h.window.show();
        h.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&h.window));
        QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(h.window.StringGrid1);
        QAccessibleTableInterface* table = grid->tableInterface();
        press(h.window, KeyStroke{Qt::Key_B, Qt::NoModifier, 0x42, QStringLiteral("b")});
        // "b" is code 98: column 1 of table row 98.
        QAccessibleInterface* current = table->cellAt(98, 1);
        QVERIFY(current->state().focused);
        QVERIFY(current->state().selected);
        QVERIFY(!table->cellAt(98, 0)->state().selected);
        QCOMPARE(grid->focusChild(), current);
        QCOMPARE(table->selectedCellCount(), 1);
        QCOMPARE(table->selectedCells().front(), current);

        // Selecting every row selects the table's rows.
        h.window.Todas1Click();
        QCOMPARE(table->selectedRowCount(), 256);
        QVERIFY(table->isRowSelected(0) && table->isRowSelected(255));
    }

    void statusBarReadsItsText() {
        Harness h;
        h.window.show();
        QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(h.window.StatusBar1);
        QCOMPARE(bar->role(), QAccessible::StatusBar);
        h.window.setStatusMessage(QStringLiteral("Virtual key: [Hex] 41\tA"));
        QCOMPARE(bar->text(QAccessible::Name), QStringLiteral("Virtual key: [Hex] 41 A"));
    }

    void previewIsNamedByItsCharacter_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("name");
        QTest::newRow("a with acute")
            << 0xE1 + 1 << QStringLiteral("á, LATIN SMALL LETTER A WITH ACUTE");
        QTest::newRow("A") << 66 << QStringLiteral("A, LATIN CAPITAL LETTER A");
        QTest::newRow("ampersand") << 39 << QStringLiteral("&, AMPERSAND");
        QTest::newRow("euro") << 0x80 + 1 << QStringLiteral("€, EURO SIGN");
        QTest::newRow("space") << 33 << QStringLiteral("SPACE");
        QTest::newRow("no-break space") << 0xA0 + 1 << QStringLiteral("NO-BREAK SPACE");
        QTest::newRow("NUL") << 1 << QStringLiteral("NUL (Null)");
        QTest::newRow("tab") << 10 << QStringLiteral("HT (Horizontal tabulation)");
        QTest::newRow("ETB, without a tab")
            << 24 << QStringLiteral("ETB (End of transmission block)");
    }
    void previewIsNamedByItsCharacter() {
        QFETCH(int, row);
        QFETCH(QString, name);
        FakeServices fake;
        QCOMPARE(garbolin::ui::previewAccessibleName(row, fake), name);
    }

    void previewNameFollowsTheSelection() {
        Harness h;
        h.window.show();
        h.window.StringGrid1->setRow(0xE1 + 1);
        QAccessibleInterface* panel = QAccessible::queryAccessibleInterface(h.preview.Panel1);
        QCOMPARE(panel->role(), QAccessible::StaticText);
        QCOMPARE(QAccessible::queryAccessibleInterface(&h.preview)->text(QAccessible::Name),
                 QStringLiteral("á, LATIN SMALL LETTER A WITH ACUTE"));
        QCOMPARE(panel->text(QAccessible::Name),
                 QStringLiteral("á, LATIN SMALL LETTER A WITH ACUTE"));
    }
};

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
