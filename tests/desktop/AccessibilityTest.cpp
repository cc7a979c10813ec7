// SPDX-License-Identifier: GPL-3.0-or-later
// What screen readers are told, seen through Qt's accessibility interfaces:
// the grid as a table with its header cells and the current cell, the
// status bar's text, the preview's name. (The events that tell of changes
// reach only an active screen reader: atspi-test.sh listens for them.)

#include <QAccessible>
#include <QtTest>

#include "PreviewName.h"
#include "UiHarness.h"
#include "widgets/TComboBox.h"
#include "widgets/TLabel.h"
#include "widgets/TPanel.h"
#include "widgets/TPopupMenu.h"
#include "widgets/TStatusBar.h"
#include "widgets/TStringGrid.h"

using garbolin::testing::FakeServices;
using garbolin::testing::Harness;
using garbolin::testing::KeyStroke;
using garbolin::testing::press;

// Each test builds a Harness, changes its window by keys or direct calls, and reads the result
// back through QAccessible interfaces, as an assistive program would. The expected values are
// partly written out and partly taken from the widgets themselves, so that what is spoken can be
// compared with what is shown. Grid rows count the header row and table rows do not, hence the
// steps of one between the two. The data-driven tests change the scripted services before the
// window is built or call the naming function without a window.
class AccessibilityTest : public QObject {
    Q_OBJECT
  private slots:
    // Walks one row through the table interface, then scrolls it out of view and back to show that
    // the cell objects and their indexes last. Table row r is grid row r + 1, so "A", code 65, is
    // table row 65 and grid row 66.
    void gridReadsAsATable() {
        Harness h;
        h.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&h.window));
        QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(h.window.StringGrid1);
        QVERIFY(grid != nullptr);
        QCOMPARE(grid->role(), QAccessible::Table);
        QAccessibleTableInterface* table = grid->tableInterface();
        QVERIFY(table != nullptr);
        // One row for each code from 0 to 255; the header row is reached through the cells' header
        // lists instead.
        QCOMPARE(table->rowCount(), 256);
        QCOMPARE(table->columnCount(), 6);
        QCOMPARE(table->columnDescription(1), QStringLiteral("Character"));

        // The row of "A" (code 65), cell by cell, with its header cells,
        // brought into view.
        h.window.StringGrid1->setRow(66);
        // The scripted keyboard has no key for it: the key cell is spoken.
        QVERIFY(h.window.StringGrid1->Cells(2, 66).isEmpty());
        // Columns 0, 4 and 5 are expected to speak just what they show, so their texts come from
        // the grid. The key column is the one that differs here: it shows nothing but has to say
        // so.
        const QStringList expected = {
            h.window.StringGrid1->Cells(0, 66), QStringLiteral("A"),
            QStringLiteral("no key"),           QStringLiteral("41"),
            h.window.StringGrid1->Cells(4, 66), h.window.StringGrid1->Cells(5, 66)};
        for (int c = 0; c < 6; ++c) {
            QAccessibleInterface* cell = table->cellAt(65, c);
            QVERIFY(cell != nullptr);
            QCOMPARE(cell->role(), QAccessible::Cell);
            QCOMPARE(cell->text(QAccessible::Name), expected[c]);
            // Name is what is spoken and Value what is shown. For the key cell the name is "no
            // key" while the value stays empty.
            QCOMPARE(cell->text(QAccessible::Value), h.window.StringGrid1->Cells(c, 66));
            QAccessibleTableCellInterface* position = cell->tableCellInterface();
            QCOMPARE(position->rowIndex(), 65);
            QCOMPARE(position->columnIndex(), c);
            // One header per cell, and it is the text of grid row 0 in the same column.
            QCOMPARE(position->columnHeaderCells().size(), 1);
            QCOMPARE(position->columnHeaderCells().front()->text(QAccessible::Name),
                     h.window.StringGrid1->Cells(c, 0));
            QCOMPARE(position->columnHeaderCells().front()->role(), QAccessible::ColumnHeader);
            // Every cell is a child of the table, found again by its index.
            QCOMPARE(grid->child(grid->indexOfChild(cell)), cell);
            QCOMPARE(cell->parent(), grid);
        }
        // Every cell keeps its place among the children whatever is in
        // view: a row scrolled away and back is read from the same cells,
        // offscreen while out of view.
        QAccessibleInterface* a = table->cellAt(65, 1);
        // Kept for comparison after scrolling: a screen reader that remembers a child by its index
        // must find the same cell there later.
        const int index = grid->indexOfChild(a);
        // The children do include the header row: 256 + 1 rows of 6 cells make 1542. They run row
        // by row from the header on, so child 1 is the header of column 1.
        QCOMPARE(grid->childCount(), 6 * 257);
        QCOMPARE(grid->child(1)->role(), QAccessible::ColumnHeader);
        QVERIFY(!a->state().offscreen);
        // Making row 250 current scrolls row 66 out of view. The interface obtained before must
        // stay usable and only change its state.
        h.window.StringGrid1->setRow(250);
        QVERIFY(a->state().offscreen);
        QCOMPARE(grid->indexOfChild(a), index);
        // Table row 249 is grid row 250, the row just made current, so it has to be in view.
        QVERIFY(!table->cellAt(249, 1)->state().offscreen);
        h.window.StringGrid1->setRow(66);
        QCOMPARE(grid->child(index), a);
        QVERIFY(!a->state().offscreen);
        // Code 0 is the first table row, which shows that the header has not slipped in as row 0.
        QCOMPARE(table->cellAt(0, 1)->text(QAccessible::Name), QStringLiteral("NUL (Null)"));
    }

    // Moves the current cell and the selection by keys and by a menu handler, and checks that the
    // focused cell, the selected cells and the spoken description agree after each move.
    void currentCellFollowsTheKeys() {
        Harness h;
        h.window.show();
        h.window.activateWindow();
        // Keyboard focus belongs to the active window, so being exposed is not enough for the
        // focused state checked below.
        QVERIFY(QTest::qWaitForWindowActive(&h.window));
        QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(h.window.StringGrid1);
        QAccessibleTableInterface* table = grid->tableInterface();
        // The text of the stroke is a lower-case "b", and the cell expected is the one of that
        // character, code 98, not the one of "B", code 66.
        press(h.window, KeyStroke{Qt::Key_B, Qt::NoModifier, 0x42, QStringLiteral("b")});
        // "b" is code 98: column 1 of table row 98.
        QAccessibleInterface* current = table->cellAt(98, 1);
        QVERIFY(current->state().focused);
        QVERIFY(current->state().selected);
        QVERIFY(!table->cellAt(98, 0)->state().selected);
        // The table and its focus child must hand out the same interface object for one cell, not
        // merely an equal one.
        QCOMPARE(grid->focusChild(), current);
        QCOMPARE(table->selectedCellCount(), 1);
        QCOMPARE(table->selectedCells().front(), current);

        // Selecting every row selects the table's rows; the current cell's
        // description ends with the selection's extent.
        h.window.Todas1Click();
        // Counted in table rows, so all 256 codes and no header.
        QCOMPARE(table->selectedRowCount(), 256);
        QVERIFY(table->isRowSelected(0) && table->isRowSelected(255));
        const QAccessibleInterface* focused = grid->focusChild();
        // Only the end is compared, because the description starts with the code point of
        // whichever cell is current.
        QVERIFY2(focused->text(QAccessible::Description).endsWith(", 6 columns"),
                 qPrintable(focused->text(QAccessible::Description)));
        // A rectangle from the keys: two rows, two columns.
        h.window.StringGrid1->setSelection(QPoint(1, 66), QPoint(1, 66));
        // From the single cell in column 1, row 66, Shift+Down reaches row 67 and Shift+Right
        // column 2. The current cell moves along to the far corner, so the description starts with
        // U+0042 (row 67 is code 66) and the extent reads rows 65 to 66, 2 columns.
        press(h.window, KeyStroke{Qt::Key_Down, Qt::ShiftModifier, 0x28, QString()});
        press(h.window, KeyStroke{Qt::Key_Right, Qt::ShiftModifier, 0x27, QString()});
        QCOMPARE(grid->focusChild()->text(QAccessible::Description),
                 QStringLiteral("U+0042. rows 65 to 66, 2 columns"));
        // Without Shift the rectangle collapses to one cell, a row higher at code 65, and the
        // extent disappears from the description.
        press(h.window, KeyStroke{Qt::Key_Up, Qt::NoModifier, 0x26, QString()});
        QCOMPARE(grid->focusChild()->text(QAccessible::Description),
                 QStringLiteral("U+0041 LATIN CAPITAL LETTER A"));
    }

    // Cells whose text says nothing useful are spoken by name, in the
    // interface language; what they show stays.
    void cellsSpeakUsefully_data() {
        QTest::addColumn<bool>("spanish");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        // Columns of the grid, for the rows of data below. The row given there is the grid's, the
        // code plus one: CR is code 13, so its row is 14.
        const int character = 1;
        const int keys = 2;
        const int hex = 3;
        QTest::newRow("CR") << false << 14 << character << "CR (Carriage return)"
                            << "U+000D";
        QTest::newRow("CR in Spanish") << true << 14 << character << "CR (Retorno de carro)"
                                       << "U+000D";
        QTest::newRow("ESC in Spanish") << true << 28 << character << "ESC (Escape)"
                                        << "U+001B";
        QTest::newRow("ETB in Spanish")
            << true << 24 << character << "ETB (Fin del bloque de transmisión)"
            << "U+0017";
        QTest::newRow("tab") << false << 10 << character << "HT (Horizontal tabulation)"
                             << "U+0009";
        QTest::newRow("DEL") << false << 128 << character << "DEL (Delete)"
                             << "U+007F";
        QTest::newRow("DEL in Spanish") << true << 128 << character << "DEL (Suprimir)"
                                        << "U+007F";
        QTest::newRow("C1, a byte 1252 leaves undefined")
            << false << 0x81 + 1 << character << "HOP (High octet preset)"
            << "U+0081";
        QTest::newRow("C1 in Spanish")
            << true << 0x9D + 1 << character << "OSC (Orden del sistema operativo)"
            << "U+009D";
        QTest::newRow("a with acute") << false << 0xE1 + 1 << character << "á"
                                      << "U+00E1 LATIN SMALL LETTER A WITH ACUTE";
        // Byte and code point differ here: the cell shows the byte 80 of the code page, while the
        // description gives the character that the page puts there.
        QTest::newRow("euro, its hexadecimal cell") << false << 0x80 + 1 << hex << "80"
                                                    << "U+20AC EURO SIGN";
        // With no name to add, the description ends after the code point and has no trailing
        // space.
        QTest::newRow("a character without a known name") << false << 0xF1 + 1 << hex << "F1"
                                                          << "U+00F1";
        QTest::newRow("space") << false << 33 << character << "SPACE"
                               << "U+0020";
        QTest::newRow("no-break space") << true << 0xA0 + 1 << character << "NO-BREAK SPACE"
                                        << "U+00A0";
        // The key column speaks the lack of a key, but the description still belongs to the
        // character of the row.
        QTest::newRow("a key cell with no key") << false << 0xF1 + 1 << keys << "no key"
                                                << "U+00F1";
        QTest::newRow("in Spanish") << true << 0xAE + 1 << keys << "sin tecla"
                                    << "U+00AE";
        // A code page that leaves a byte above 9F undefined: no placeholder.
        QTest::newRow("undefined") << false << 0xAA + 1 << character << "undefined"
                                   << "";
        QTest::newRow("undefined in Spanish") << true << 0xAA + 1 << character << "sin definir"
                                              << "";
    }
    // Reads one cell for each row of data. The language and the code page are settled in the
    // services first, since the Harness is built from them.
    void cellsSpeakUsefully() {
        QFETCH(bool, spanish);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, name);
        QFETCH(QString, description);
        FakeServices fake = spanish ? garbolin::testing::spanishFake() : FakeServices();
        // U+F7AA lies in the private use area and stands for no real character. The rows for 0xAA
        // therefore expect a spoken "undefined" and an empty description instead of that code
        // point.
        fake.pageCharacters[0xAA] = U'\uF7AA';  // as the Linux code pages leave one undefined
        Harness h(fake);
        QAccessibleTableInterface* table =
            QAccessible::queryAccessibleInterface(h.window.StringGrid1)->tableInterface();
        // The data counts grid rows, the table leaves the header out.
        QAccessibleInterface* cell = table->cellAt(row - 1, column);
        QCOMPARE(cell->text(QAccessible::Name), name);
        QCOMPARE(cell->text(QAccessible::Description), description);
        // Whatever is spoken, the value must remain the text that the grid shows.
        QCOMPARE(cell->text(QAccessible::Value), h.window.StringGrid1->Cells(column, row));
    }

    // The main window is a frame named by its caption, holding the named
    // table and the status bar; the headings label their values.
    void windowReadsAsANamedFrame() {
        // Uses the Spanish services, so the name of the table also shows that accessible names
        // follow the interface language.
        Harness h(garbolin::testing::spanishFake());
        h.window.show();
        QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(&h.window);
        QCOMPARE(frame->role(), QAccessible::Window);
        QCOMPARE(frame->text(QAccessible::Name), QStringLiteral("Garbolin"));
        // The status bar must be a direct child of the frame for a screen reader to find it there.
        QCOMPARE(QAccessible::queryAccessibleInterface(h.window.StatusBar1)->parent(), frame);
        QCOMPARE(
            QAccessible::queryAccessibleInterface(h.window.StringGrid1)->text(QAccessible::Name),
            QStringLiteral("Tabla de caracteres"));
        // Each value widget with the heading that has to be reported as its label.
        const struct {
            QWidget* value;
            QWidget* heading;
        } labelled[] = {{h.window.ComboBox1, h.window.Label7},
                        {h.window.Label1, h.window.Label2},
                        {h.window.Label6, h.window.Label5},
                        {h.window.Label4, h.window.Label3}};
        for (const auto& pair : labelled) {
            // Asked from the value's side, Qt returns pairs of an interface and a relation.
            // Exactly one label is allowed, and the object behind it must be the heading itself,
            // so a relation to the wrong label fails.
            const auto relations =
                QAccessible::queryAccessibleInterface(pair.value)->relations(QAccessible::Label);
            QVERIFY2(relations.size() == 1 && relations.front().first->object() == pair.heading,
                     qPrintable(pair.value->objectName()));
        }
    }

    // The grid's menu: the dead-key item is a check item whose state is
    // told.
    void deadKeyItemIsACheckItem() {
        // Opens the menu and looks at the item as a child of it, first unchecked and then after
        // the setting has changed.
        Harness h;
        h.window.show();
        // popup() returns at once and leaves the menu open for the checks; exec() would block here
        // until the menu closes.
        h.window.PopupMenu2->popup(h.window.mapToGlobal(QPoint(10, 10)));
        QVERIFY(QTest::qWaitForWindowExposed(h.window.PopupMenu2));
        QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(h.window.PopupMenu2);
        QAccessibleInterface* item = nullptr;
        for (int i = 0; i < menu->childCount(); ++i) {
            // Found by its text, as the position is what gets checked afterwards.
            if (menu->child(i)->text(QAccessible::Name) == h.window.Teclasmuertas1->text()) {
                item = menu->child(i);
            }
        }
        QVERIFY(item != nullptr);
        QCOMPARE(item->role(), QAccessible::CheckBox);  // read with its state, checked or not
        // Children and actions must be numbered alike, separators included: child 1 is a separator
        // and still takes an index.
        QCOMPARE(menu->indexOfChild(item),
                 h.window.PopupMenu2->actions().indexOf(h.window.Teclasmuertas1));
        QCOMPARE(menu->child(0)->role(), QAccessible::MenuItem);
        QCOMPARE(menu->child(1)->role(), QAccessible::Separator);
        QVERIFY(item->state().checkable);
        QVERIFY(!item->state().checked);
        // Changed while the menu is open: the interface already held must report the new state
        // without being fetched again.
        h.window.showDeadKeySequences(true);
        QVERIFY(item->state().checked);
        h.window.PopupMenu2->close();
    }

    // The tab that parts the fields on screen has to be read as a space, so that the name is one
    // plain line.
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
        // Qt takes an ampersand in many widget texts as the mark of a shortcut key. The name must
        // hold it once, neither swallowed nor doubled.
        QTest::newRow("ampersand") << 39 << QStringLiteral("&, AMPERSAND");
        QTest::newRow("euro") << 0x80 + 1 << QStringLiteral("€, EURO SIGN");
        // A blank is named by its words alone, with no character and comma in front as the visible
        // ones have.
        QTest::newRow("space") << 33 << QStringLiteral("SPACE");
        QTest::newRow("no-break space") << 0xA0 + 1 << QStringLiteral("NO-BREAK SPACE");
        QTest::newRow("NUL") << 1 << QStringLiteral("NUL (Null)");
        QTest::newRow("tab") << 10 << QStringLiteral("HT (Horizontal tabulation)");
        QTest::newRow("ETB, without a tab")
            << 24 << QStringLiteral("ETB (End of transmission block)");
    }
    // Calls the naming function directly with a row and the services, so the names are checked
    // apart from the windows that use them.
    void previewIsNamedByItsCharacter() {
        QFETCH(int, row);
        QFETCH(QString, name);
        FakeServices fake;
        QCOMPARE(garbolin::ui::previewAccessibleName(row, fake), name);
    }

    // The way from the grid to the preview: making another row current must rename both the
    // preview's window and the panel in it, with no further call from the test.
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
