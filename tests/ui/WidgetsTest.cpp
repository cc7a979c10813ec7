// SPDX-License-Identifier: GPL-3.0-or-later
// The stand-in controls on their own: the grid's events and drawing, the
// status bar's tab alignment, the hint lookup, the font list, the panel.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QClipboard>
#include <QElapsedTimer>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>
#include <functional>

#include "TestPrinting.h"
#include "widgets/ClipboardText.h"
#include "widgets/PaintingSettled.h"
#include "widgets/StandInFonts.h"
#include "widgets/TComboBox.h"
#include "widgets/THintTracker.h"
#include "widgets/TMessageBox.h"
#include "widgets/TPanel.h"
#include "widgets/TStatusBar.h"
#include "widgets/TStringGrid.h"

using garbolin::core::GridRect;
using garbolin::ui::CellTexts;
using garbolin::ui::TComboBox;
using garbolin::ui::TPanel;
using garbolin::ui::TStatusBar;
using garbolin::ui::TStringGrid;

Q_DECLARE_METATYPE(GridRect)

namespace {

// A grid shaped like the character table, shown.
struct GridFixture {
    // The six columns take about 360 of the 452 pixels, so all of them are in view, while row 0
    // (the header) and rows 1 to 256 need far more than 412 pixels of height. Tests rely on both:
    // they aim at cells in several columns, and they expect far rows to be off screen.
    GridFixture() {
        grid.setDimensions(6, 257);
        for (int c = 0; c < 6; ++c) {
            grid.setColWidth(c, 60);
        }
        grid.resize(452, 412);
        grid.show();
        // The result is kept rather than verified here, since a failing QVERIFY would leave just
        // this constructor and the test would run on. A slot that depends on painting verifies it
        // itself.
        exposed = QTest::qWaitForWindowExposed(&grid);
    }
    bool exposed = false;
    // The point is in the viewport's coordinates, so mouse events aimed with it go to
    // grid.viewport(), not to the grid.
    QPoint centreOfCell(int column, int row) const { return grid.cellRect(column, row).center(); }
    TStringGrid grid;
};

// The mean x of the dark pixels of an image, -1 when there are none.
double inkCentre(const QImage& image) {
    double sum = 0;
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The threshold counts dark strokes and leaves out the pale pixels of smoothed edges
            // and light backgrounds. Each counted pixel weighs the same: ink at x 10, 11 and 15
            // gives 36 / 3 = 12.
            if (qGray(image.pixel(x, y)) < 80) {
                sum += x;
                ++count;
            }
        }
    }
    // Pixel columns start at 0, so -1 cannot be a real mean and tells the caller that nothing was
    // drawn. The test also avoids dividing by zero.
    return count == 0 ? -1 : sum / count;
}

// Calls a function for each event of one type that reaches an object (or,
// watching the application, any object).
class EventProbe : public QObject {
  public:
    // The watched object must outlive the probe, because the destructor calls it again to remove
    // the filter. Declare the probe after the object it watches.
    EventProbe(QObject* watched, QEvent::Type type, std::function<void(QEvent*)> seen)
        : watched_(watched), type_(type), seen_(std::move(seen)) {
        watched_->installEventFilter(this);
    }
    ~EventProbe() override { watched_->removeEventFilter(this); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A filter on the application is handed the event's receiver as the watched object, not
        // the application, so comparing the two pointers alone would miss nearly everything when
        // qApp is watched.
        if ((watched == watched_ || watched_ == qApp) && event->type() == type_) {
            seen_(event);
        }
        // False lets the event go on to its receiver, so watching does not change the behaviour
        // under test.
        return false;
    }

  private:
    QObject* watched_;
    QEvent::Type type_;
    std::function<void(QEvent*)> seen_;
};

}  // namespace

// The slots share one application, and with it the clipboard, the focus and the application's
// event filters, so a slot sets up what it needs of these. A failing QCOMPARE or QVERIFY returns
// from the function it stands in: inside a lambda it records the failure but does not stop the
// slot.
class WidgetsTest : public QObject {
    Q_OBJECT
  private slots:
    // A copy made while another of the program's windows has the keyboard
    // (a menu's popup: a Wayland compositor takes the clipboard only from
    // the focused surface) reaches the clipboard once the owner has it
    // again; one made from the focused owner at once.
    void clipboardTextWaitsForItsOwnersFocus() {
        QWidget owner;
        QWidget other;
        for (QWidget* window : {&owner, &other}) {
            window->resize(100, 50);
            window->show();
        }
        // A known text goes in first, so that a copy made too early can be told from one still
        // waiting.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        other.activateWindow();
        // Activation is asynchronous. Without this wait the copy could be made before the other
        // window has the keyboard, and the test would not reach the waiting case.
        QTRY_COMPARE(QGuiApplication::focusWindow(), other.windowHandle());
        garbolin::ui::setClipboardText(&owner, QStringLiteral("ñ"));
        // An early write gets 50 ms to show itself; comparing at once could miss one that is
        // merely queued.
        QTest::qWait(50);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
        owner.activateWindow();
        // The waiting copy is made when the focus event arrives, so this comparison retries. The
        // one after the next copy does not: with the owner focused the text has to be there when
        // the call returns.
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("ñ"));
        garbolin::ui::setClipboardText(&owner, QStringLiteral("a"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("a"));
    }

    void mouseClickRaisesClickOnReleaseBelowTheHeader() {
        GridFixture f;
        QWidget* viewport = f.grid.viewport();
        QSignalSpy clicks(&f.grid, &TStringGrid::Click);
        QTest::mousePress(viewport, Qt::LeftButton, {}, f.centreOfCell(2, 3));
        // The press already moves the selection, as the next check shows, but the Click is held
        // back until the release.
        QCOMPARE(clicks.count(), 0);
        QCOMPARE(f.grid.Selection(), (GridRect{2, 3, 2, 3}));
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, f.centreOfCell(2, 3));
        QCOMPARE(clicks.count(), 1);
        // Again on the same cell: still an event.
        QTest::mouseClick(viewport, Qt::LeftButton, {}, f.centreOfCell(2, 3));
        QCOMPARE(clicks.count(), 2);
        // The header is not a cell to select.
        QTest::mouseClick(viewport, Qt::LeftButton, {}, f.centreOfCell(1, 0));
        QCOMPARE(clicks.count(), 2);
        QCOMPARE(f.grid.Selection(), (GridRect{2, 3, 2, 3}));
    }

    void dragSelectsARectangleAndRaisesOneClick() {
        GridFixture f;
        QWidget* viewport = f.grid.viewport();
        QSignalSpy clicks(&f.grid, &TStringGrid::Click);
        QTest::mousePress(viewport, Qt::LeftButton, {}, f.centreOfCell(4, 5));
        // A move names no button as its cause but lists the left one as held, which is what makes
        // it part of a drag.
        QMouseEvent move(QEvent::MouseMove, QPointF(f.centreOfCell(1, 2)),
                         viewport->mapToGlobal(QPointF(f.centreOfCell(1, 2))), Qt::NoButton,
                         Qt::LeftButton, {});
        QCoreApplication::sendEvent(viewport, &move);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, f.centreOfCell(1, 2));
        QCOMPARE(clicks.count(), 1);
        // The selection is put in order whichever way the drag went: from (4, 5) up and left to
        // (1, 2) gives left 1, top 2, right 4, bottom 5. The anchor stays at the pressed cell,
        // while Row follows the moving corner to 2.
        QCOMPARE(f.grid.Selection(), (GridRect{1, 2, 4, 5}));
        QCOMPARE(f.grid.anchor(), QPoint(4, 5));
        QCOMPARE(f.grid.Row(), 2);
    }

    // The focus shows on the current cell alone: gaining or losing it
    // draws that cell again, not the whole view.
    void focusChangeRedrawsTheCurrentCellAlone() {
        QWidget window;
        auto* other = new QWidget(&window);
        other->setFocusPolicy(Qt::StrongFocus);
        auto* grid = new TStringGrid(&window);
        grid->setDimensions(6, 257);
        grid->resize(452, 412);
        window.show();
        window.activateWindow();
        // Widgets get focus events only in an active window, so without this the focus changes
        // below might draw nothing.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        grid->setRow(5);
        grid->setCol(2);
        // The repaints caused by moving to cell (2, 5) are worked off before the probe exists;
        // otherwise they would be counted as focus drawing.
        QCoreApplication::processEvents();
        QRegion painted;
        EventProbe probe(grid->viewport(), QEvent::Paint, [&](QEvent* event) {
            // Regions are added up, since one focus change may arrive as several paint events.
            painted += static_cast<QPaintEvent*>(event)->region();
        });
        // The grid gains the focus in the first pass and loses it in the second. The region is
        // cleared for each, so both directions are checked on their own.
        for (QWidget* focused : {static_cast<QWidget*>(grid), other}) {
            painted = QRegion();
            focused->setFocus();
            QCoreApplication::processEvents();
            QCOMPARE(painted, QRegion(grid->cellRect(2, 5)));
        }
    }

    // A step waits while the window paints, and runs once it has been
    // still for a moment, once.
    void paintingSettledRunsOnceTheWindowIsStill() {
        QWidget window;
        auto* child = new QWidget(&window);
        child->resize(20, 20);
        window.resize(100, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        int runs = 0;
        garbolin::ui::PaintingSettled::then(window, [&] { ++runs; });
        QElapsedTimer painting;
        painting.start();
        // Painting goes on for four quiet periods. A step that merely waited a fixed period from
        // the request would run inside this loop and fail the check after it.
        while (painting.elapsed() < 4 * garbolin::ui::PaintingSettled::kQuietMilliseconds) {
            // repaint() paints at once, where update() would only queue it. It is the child that
            // paints, so this also shows that painting anywhere in the window puts the step off.
            child->repaint();
            QCoreApplication::processEvents();
        }
        QCOMPARE(runs, 0);
        QTRY_COMPARE(runs, 1);
        // Later painting that settles again must not bring the step back, so the wait covers two
        // quiet periods after it.
        window.repaint();
        QTest::qWait(2 * garbolin::ui::PaintingSettled::kQuietMilliseconds);
        QCOMPARE(runs, 1);
    }

    // Counted from a widget's first paint: nothing before the window is
    // shown, then one run once its painting has settled.
    void paintingSettledAfterTheFirstPaint() {
        QWidget window;
        auto* painted = new QWidget(&window);
        painted->resize(20, 20);
        window.resize(100, 100);
        int runs = 0;
        garbolin::ui::PaintingSettled::afterFirstPaint(*painted, window, [&] { ++runs; });
        // A hidden window is as still as can be. Waiting two quiet periods shows that stillness
        // without a first paint does not start the step.
        QTest::qWait(2 * garbolin::ui::PaintingSettled::kQuietMilliseconds);
        QCOMPARE(runs, 0);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(runs, 1);
        painted->repaint();
        QTest::qWait(2 * garbolin::ui::PaintingSettled::kQuietMilliseconds);
        QCOMPARE(runs, 1);
    }

    // Asked from an application event filter, as the main window's are: the
    // event goes on through the filters once.
    void paintingSettledAskedFromAnEventFilter() {
        QWidget window;
        int asked = 0;
        // The probe sits on the application, so it sees the event sent to the window and makes the
        // request while that event is still being filtered.
        EventProbe asker(qApp, QEvent::User, [&](QEvent*) {
            // Run again for the same event, it would ask on and on.
            if (++asked <= 2) {
                // Two requests are enough to tell a repeat, as the count is then already past the
                // expected 1. The step itself is empty because only the asking matters here.
                garbolin::ui::PaintingSettled::then(window, [] {});
            }
        });
        QEvent event(QEvent::User);
        QCoreApplication::sendEvent(&window, &event);
        QCOMPARE(asked, 1);
    }

    void keysMoveTheCurrentCell_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        // Cells are written as points, with the column in x and the row in y.
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<GridRect>("selection");
        QTest::addColumn<int>("clicks");
        const int none = Qt::NoModifier;
        QTest::newRow("down") << int(Qt::Key_Down) << none << QPoint(1, 5) << QPoint(1, 6)
                              << GridRect{1, 6, 1, 6} << 1;
        // Row 0 is the header, so row 1 is as far up as the current cell goes. Nothing changes,
        // and so no Click is expected.
        QTest::newRow("up at the first row stays")
            << int(Qt::Key_Up) << none << QPoint(1, 1) << QPoint(1, 1) << GridRect{1, 1, 1, 1} << 0;
        // The anchor stays at row 5 while the current cell goes to row 6, which makes the
        // selection {1, 5, 1, 6}.
        QTest::newRow("shift extends") << int(Qt::Key_Down) << int(Qt::ShiftModifier)
                                       << QPoint(1, 5) << QPoint(1, 6) << GridRect{1, 5, 1, 6} << 1;
        QTest::newRow("tab moves right") << int(Qt::Key_Tab) << none << QPoint(2, 5) << QPoint(3, 5)
                                         << GridRect{3, 5, 3, 5} << 1;
        // Column 5 is the last of six, so Tab goes on at column 0 of the row below.
        QTest::newRow("tab wraps to the next row") << int(Qt::Key_Tab) << none << QPoint(5, 5)
                                                   << QPoint(0, 6) << GridRect{0, 6, 0, 6} << 1;
        // Qt reports Shift+Tab as Key_Backtab with Shift still set. That Shift must not extend the
        // selection as it does with the arrows: the result is the single cell (1, 5).
        QTest::newRow("shift+tab moves left")
            << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << QPoint(2, 5) << QPoint(1, 5)
            << GridRect{1, 5, 1, 5} << 1;
        QTest::newRow("ctrl+end") << int(Qt::Key_End) << int(Qt::ControlModifier) << QPoint(0, 5)
                                  << QPoint(5, 256) << GridRect{5, 256, 5, 256} << 1;
    }
    void keysMoveTheCurrentCell() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(GridRect, selection);
        QFETCH(int, clicks);
        QWidget window;
        auto* other = new QWidget(&window);
        other->setFocusPolicy(Qt::StrongFocus);
        auto* grid = new TStringGrid(&window);
        grid->setDimensions(6, 257);
        grid->resize(400, 300);
        // The starting cell is set before the spy exists, so the count covers the key alone.
        grid->setSelection(from, from);
        window.show();
        grid->setFocus();
        QSignalSpy spy(grid, &TStringGrid::Click);
        QTest::keyClick(grid, static_cast<Qt::Key>(key),
                        static_cast<Qt::KeyboardModifiers>(modifiers));
        QCOMPARE(QPoint(grid->Col(), grid->Row()), to);
        QCOMPARE(grid->Selection(), selection);
        QCOMPARE(spy.count(), clicks);
        // The window is not waited for, and hasFocus() is false in an inactive one, so that case
        // is let through. focusWidget() holds either way and catches a Tab that left the grid.
        QVERIFY(grid->hasFocus() || !window.isActiveWindow());  // Tab stays in the grid
        QCOMPARE(window.focusWidget(), grid);
        // Of the rows in the table only ctrl+end, which goes to row 256, passes this test. TopRow
        // plus VisibleRowCount is the first row past the fully visible ones, so it has to be
        // greater than the target.
        if (to.y() > 20) {
            QVERIFY(grid->TopRow() + grid->VisibleRowCount() > to.y());  // scrolled into view
        }
    }

    // A move repaints only the rows it changes; what the screen then
    // shows is what a repaint of the whole grid shows.
    void movesRepaintWhatTheyChange() {
        QWidget window;
        auto* grid = new TStringGrid(&window);
        grid->setDimensions(3, 40);
        for (int row = 1; row < 40; ++row) {
            // Each row shows its own number, so a row moved to the wrong place gives a different
            // picture.
            grid->setCell(1, row, QString::number(row));
        }
        grid->resize(200, 200);
        window.resize(200, 200);
        window.show();
        grid->setFocus();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Pending paints are worked off, then the window is read back from the screen. Rendering
        // the grid into an image would draw it all afresh and hide any pixels left stale.
        auto screen = [&] {
            QCoreApplication::processEvents();
            return window.screen()->grabWindow(window.winId()).toImage();
        };
        // The moves build on one another, each starting from the cell and selection left by the
        // one before, so their order is part of the test.
        const QList<QPair<int, int>> moves = {
            {Qt::Key_Down, Qt::NoModifier},     {Qt::Key_Down, Qt::ShiftModifier},
            {Qt::Key_Down, Qt::ShiftModifier},  {Qt::Key_Right, Qt::ShiftModifier},
            {Qt::Key_Up, Qt::ShiftModifier},    {Qt::Key_Down, Qt::NoModifier},
            {Qt::Key_PageDown, Qt::NoModifier}, {Qt::Key_Up, Qt::NoModifier},
        };
        for (const auto& [key, modifiers] : moves) {
            QTest::keyClick(grid, static_cast<Qt::Key>(key),
                            static_cast<Qt::KeyboardModifiers>(modifiers));
            const QImage moved = screen();
            // The picture after the move is taken first; this update then has the whole view drawn
            // as the reference to compare with.
            grid->viewport()->update();
            QCOMPARE(screen(), moved);
        }
        // Scrolls, by a row and by more, with the keys and the scroll bar:
        // the rows kept in view are moved, not drawn again.
        for (int key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_PageDown, Qt::Key_Up, Qt::Key_PageUp,
                        Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up}) {
            QTest::keyClick(grid, static_cast<Qt::Key>(key));
            const QImage moved = screen();
            grid->viewport()->update();
            QCOMPARE(screen(), moved);
        }
        // The scroll bar's value is the top row itself, and 1 is its start because the header
        // stays put. The list mixes small steps (5 to 4), jumps (4 to 20) and both directions.
        for (int top : {3, 5, 4, 20, 19, 1}) {
            grid->verticalScrollBar()->setValue(top);
            QCOMPARE(grid->TopRow(), top);
            const QImage scrolled = screen();
            grid->viewport()->update();
            QCOMPARE(screen(), scrolled);
        }
        grid->setSelection(QPoint(0, 2), QPoint(2, 4));
        const QImage selected = screen();
        grid->viewport()->update();
        QCOMPARE(screen(), selected);
    }

    // The kept layouts draw what drawText draws, the first time and
    // again, and after a change of the font.
    void cellTextsDrawAsDrawText() {
        const QRect rect(4, 2, 60, 21);
        // Each drawing gets a fresh white image and the same pen and background colour, so two
        // pictures differ only through the way the text was drawn.
        auto picture = [&](const QFont& font, Qt::BGMode mode,
                           const std::function<void(QPainter&)>& draw) {
            QImage image(80, 30, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.setFont(font);
            painter.setPen(Qt::black);
            painter.setBackgroundMode(mode);
            painter.setBackground(QColor(255, 255, 200));
            draw(painter);
            return image;
        };
        QFont small;
        small.setPixelSize(12);
        QFont large = small;
        large.setPixelSize(17);
        large.setItalic(true);
        // One object serves all texts and fonts below; a new one for each drawing would never
        // reuse a layout, and reuse is what is being tested.
        CellTexts texts;
        for (const QString& text :
             {QStringLiteral("0110 1011"), QStringLiteral("Shift+j"), QStringLiteral("fij"),
              QStringLiteral("a\tb"), QStringLiteral("\r"), QStringLiteral("x\ny"),
              QString(QChar(0x85)), QStringLiteral("a text far too long for its cell"),
              QString()}) {
            // The order matters: a first drawing, the same again from the kept layout, an opaque
            // background, another font, and the first font once more. A layout wrongly kept over a
            // font change would show in the last two.
            for (const auto& [font, mode] :
                 {std::pair(small, Qt::TransparentMode), std::pair(small, Qt::TransparentMode),
                  std::pair(small, Qt::OpaqueMode), std::pair(large, Qt::TransparentMode),
                  std::pair(small, Qt::TransparentMode)}) {
                const QImage expected = picture(font, mode, [&](QPainter& painter) {
                    painter.drawText(rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
                });
                const QImage drawn = picture(
                    font, mode, [&](QPainter& painter) { texts.draw(painter, rect, text); });
                QVERIFY2(drawn == expected, qPrintable(text + " at " + font.toString()));
            }
        }
    }

    void headerCellsAreNeverSelected() {
        TStringGrid grid;
        grid.setDimensions(3, 5);
        // Both corners belong to the selection, which covers columns 0 to 1 and rows 1 to 3. Of
        // the cells refused below, (2, 2) is one column outside, (1, 4) one row outside, and (0,
        // 0) is in the header.
        grid.setSelection(QPoint(0, 1), QPoint(1, 3));
        QVERIFY(grid.isSelected(0, 1));
        QVERIFY(grid.isSelected(1, 3));
        QVERIFY(!grid.isSelected(2, 2));
        QVERIFY(!grid.isSelected(1, 4));
        QVERIFY(!grid.isSelected(0, 0));
    }

    void settersRaiseClickOnlyForAChange() {
        GridFixture f;
        QSignalSpy clicks(&f.grid, &TStringGrid::Click);
        // The second point becomes the current cell, here column 0 of row 256. That is why
        // setRow(256) below changes nothing and leaves the large selection as it is.
        f.grid.setSelection(QPoint(5, 1), QPoint(0, 256));
        QCOMPARE(clicks.count(), 0);
        QCOMPARE(f.grid.TopRow(), 1);  // setting a selection does not scroll
        f.grid.setRow(256);            // already the current row
        QCOMPARE(clicks.count(), 0);
        QCOMPARE(f.grid.Selection(), (GridRect{0, 1, 5, 256}));
        // A real change of column collapses the selection to the single cell (1, 256), raises one
        // Click and, unlike setSelection, scrolls that cell into view.
        f.grid.setCol(1);
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(f.grid.Selection(), (GridRect{1, 256, 1, 256}));
        QVERIFY(f.grid.TopRow() > 200);
        f.grid.setRow(40);
        QCOMPARE(clicks.count(), 2);
        QVERIFY(f.grid.TopRow() <= 40 && 40 < f.grid.TopRow() + f.grid.VisibleRowCount());
    }

    void drawsOnlyVisibleCellsWithTheirStates() {
        GridFixture f;
        QVERIFY(f.exposed);
        f.grid.setSelection(QPoint(1, 2), QPoint(2, 3));
        std::map<std::pair<int, int>, int> states;
        connect(&f.grid, &TStringGrid::DrawCell, &f.grid,
                [&](int column, int row, const QRect& rect, int state) {
                    // The canvas exists only while a cell is being drawn; the last check of this
                    // test finds it null again.
                    QVERIFY(f.grid.Canvas() != nullptr);
                    QCOMPARE(rect, f.grid.cellRect(column, row));
                    states[{column, row}] = state;
                });
        // repaint() draws before it returns, so the map is filled when the checks below read it.
        f.grid.viewport()->repaint();
        // The three extra rows leave room for the header and for rows only partly in view.
        QVERIFY(states.size() <= static_cast<std::size_t>(6 * (f.grid.VisibleRowCount() + 3)));
        // count() comes first because indexing a map adds a missing key with state 0.
        QVERIFY(states.count({0, 0}) && (states[{0, 0}] & garbolin::ui::gdFixed));
        auto selected = [&](int column, int row) {
            // A cell that was never drawn reads as state 0 here and so as not selected.
            return (states[std::make_pair(column, row)] & garbolin::ui::gdSelected) != 0;
        };
        QVERIFY(selected(1, 2));
        QVERIFY(selected(2, 3));
        QVERIFY(!selected(0, 2));
        QVERIFY(!states.count({0, 200}));
        QVERIFY(f.grid.Canvas() == nullptr);
    }

    void columnWidthFollowsADragOnTheHeaderLine() {
        GridFixture f;
        QWidget* viewport = f.grid.viewport();
        const QRect header = f.grid.cellRect(0, 0);
        // QRect::right() is the last pixel inside the cell, so one further is the line between the
        // columns, where a press starts a resize instead of a selection.
        const QPoint line(header.right() + 1, header.center().y());
        QSignalSpy clicks(&f.grid, &TStringGrid::Click);
        QTest::mousePress(viewport, Qt::LeftButton, {}, line);
        QMouseEvent move(QEvent::MouseMove, QPointF(line + QPoint(25, 0)),
                         viewport->mapToGlobal(QPointF(line + QPoint(25, 0))), Qt::NoButton,
                         Qt::LeftButton, {});
        QCoreApplication::sendEvent(viewport, &move);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, line + QPoint(25, 0));
        // The column follows the pointer pixel for pixel: 60 + 25 = 85.
        QCOMPARE(f.grid.ColWidth(0), 85);
        QCOMPARE(clicks.count(), 0);
    }

    void statusBarAlignsAtTabs_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("where");  // expected ink centre, as a fraction of the width
        QTest::newRow("no tab: left") << "MMMM" << 0.02;
        QTest::newRow("after one tab: centred") << "\tMMMM" << 0.5;
        QTest::newRow("after a second tab: right") << "\t\tMMMM" << 0.98;
    }
    void statusBarAlignsAtTabs() {
        QFETCH(QString, text);
        QFETCH(double, where);
        TStatusBar bar;
        bar.resize(600, 19);
        bar.setSimpleText(text);
        QImage image(bar.size(), QImage::Format_RGB32);
        bar.render(&image);
        // Four pixels are cut from each side, 600 - 8 = 592, so that the edges of the bar do not
        // count as ink.
        const double centre = inkCentre(image.copy(QRect(4, 4, 592, 12)));
        QVERIFY(centre >= 0);
        // The tolerance of 0.05 is about 30 of the 592 pixels. It allows for the width of the text
        // itself, whose centre can never lie right at an edge, and still tells the three positions
        // apart.
        QVERIFY2(std::abs(centre / 592 - where) < 0.05, qPrintable(QString::number(centre)));
    }

    void hintComesFromTheNearestAncestorThatHasOne() {
        QWidget outer;
        auto* middle = new QWidget(&outer);
        auto* inner = new QWidget(middle);
        QCOMPARE(garbolin::ui::hintOf(inner), QString());
        outer.setProperty("hint", QStringLiteral("outer"));
        QCOMPARE(garbolin::ui::hintOf(inner), QStringLiteral("outer"));
        middle->setProperty("hint", QStringLiteral("middle"));
        QCOMPARE(garbolin::ui::hintOf(inner), QStringLiteral("middle"));
        // A null widget is a valid argument and has no hint.
        QCOMPARE(garbolin::ui::hintOf(nullptr), QString());
    }

    void openMenuShowsTheHintOfItsActiveItem() {
        QWidget owner;
        owner.setProperty("hint", QStringLiteral("owner"));
        auto* menu = new QMenu(&owner);
        QAction* plain = menu->addAction(QStringLiteral("Plain"));
        QAction* hinted = menu->addAction(QStringLiteral("Hinted"));
        hinted->setProperty("hint", QStringLiteral("item"));
        // With no active item the menu counts like any other widget, and the search goes on to its
        // parent. The last check shows the same for an active item that has no hint of its own.
        QCOMPARE(garbolin::ui::hintOf(menu), QStringLiteral("owner"));
        menu->setActiveAction(hinted);
        QCOMPARE(garbolin::ui::hintOf(menu), QStringLiteral("item"));
        menu->setActiveAction(plain);
        QCOMPARE(garbolin::ui::hintOf(menu), QStringLiteral("owner"));
    }

    // The tracker's window shows no tooltips, its hints go to the status
    // bar; another window keeps its own.
    void hintTrackerKeepsTooltipsFromItsWindow() {
        struct TipCounter : QWidget {
            using QWidget::QWidget;
            int tips = 0;
            bool event(QEvent* event) override {
                // The count rises only when the event reaches the widget, so 0 means it was
                // stopped on the way.
                tips += event->type() == QEvent::ToolTip ? 1 : 0;
                return QWidget::event(event);
            }
        };
        QWidget window;
        auto* child = new TipCounter(&window);
        TipCounter other;
        // The tracker has to stay alive while the events are sent, hence the named variable; as
        // the last one declared it also goes before the windows.
        const garbolin::ui::THintTracker tracker([](const QString&) {}, &window);
        for (QWidget* widget : {static_cast<QWidget*>(child), static_cast<QWidget*>(&other)}) {
            QHelpEvent tip(QEvent::ToolTip, QPoint(1, 1), QPoint(1, 1));
            QCoreApplication::sendEvent(widget, &tip);
        }
        QCOMPARE(child->tips, 0);
        QCOMPARE(other.tips, 1);
    }

    // A designed family is replaced by the one the toolkit draws for it, so
    // that the windows look as they did when they named the designed one.
    void designedFamiliesDrawAsBefore_data() {
        QTest::addColumn<QString>("designed");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("dialogs") << "MS Sans Serif" << true;
        QTest::newRow("table") << "Arial" << true;
        QTest::newRow("any case") << "ms sans serif" << true;
        QTest::newRow("other names kept") << "Courier" << false;
    }
    void designedFamiliesDrawAsBefore() {
        QFETCH(QString, designed);
        QFETCH(bool, replaced);
        QFont asked(designed);
        // Size and weight are set so that the checks can tell whether a replacement carries them
        // over.
        asked.setPixelSize(11);
        asked.setBold(true);
        const QFont installed = garbolin::ui::installedFont(asked);
        QCOMPARE(installed.pixelSize(), 11);
        QVERIFY(installed.bold());
        if (!replaced) {
            QCOMPARE(installed.family(), designed);
            return;
        }
        // QFontInfo gives the family really used, while QFont::family() gives the one asked for.
        // The first check asks that the replacement look like the designed name; the second, that
        // it already bear the name of the family it is drawn with.
        QCOMPARE(QFontInfo(installed).family(), QFontInfo(asked).family());
        QCOMPARE(QFontInfo(installed).family(), installed.family());
    }

    // The start-up entry is read from the list: Arial, else a family of
    // Arial's widths in fontconfig's order, else the first.
    // The sizes of a raster "MS Sans Serif" as cell and character heights,
    // and the character heights its faces come right at through the
    // toolkit: 8 points is 11 pixels at 96 DPI and 16 at 144, 10 points 13
    // and 20, 12 points 16 and 24.
    void rasterFacesComeRightOnlyWhereCellAndCharacterHeightsMeet_data() {
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("right");
        QTest::newRow("8 pt at 96 DPI comes as the 10-point face") << 11 << false;
        QTest::newRow("10 pt at 96 DPI") << 13 << true;
        QTest::newRow("12 pt at 96 DPI, 8 pt at 144 DPI") << 16 << true;
        QTest::newRow("10 pt at 144 DPI comes as a smaller face") << 20 << false;
        QTest::newRow("12 pt at 144 DPI, larger than every face") << 24 << false;
        QTest::newRow("smaller than every face") << 8 << false;
    }
    void rasterFacesComeRightOnlyWhereCellAndCharacterHeightsMeet() {
        QFETCH(int, height);
        QFETCH(bool, right);
        // Each pair is a cell height, then a character height. A height comes right when it is
        // found in both roles: 13 is the cell of the first face and the characters of the second.
        // 11 is only a character height, 20 only a cell height, and 8 and 24 are neither.
        const std::vector<garbolin::ui::RasterFace> faces = {{13, 11}, {16, 13}, {20, 16}};
        QCOMPARE(garbolin::ui::rasterFaceDrawsAt(faces, height), right);
        // With no faces at all, no height comes right.
        QVERIFY(!garbolin::ui::rasterFaceDrawsAt({}, height));
    }

    void startupFontComesFromTheList_data() {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("arial");
        QTest::newRow("Arial") << QStringList{"Arimo", "Arial", "Liberation Sans"} << 1 << true;
        // Preference goes before position, and case is ignored: "liberation sans" at index 2 is
        // chosen over Arimo at 0.
        QTest::newRow("Liberation Sans first")
            << QStringList{"Arimo", "C059", "liberation sans"} << 2 << true;
        QTest::newRow("Arimo") << QStringList{"Arimo", "C059"} << 0 << true;
        // The first entry is still chosen, but the flag is false. An empty list has no first entry
        // and gives index -1.
        QTest::newRow("neither") << QStringList{"C059", "Z003"} << 0 << false;
        QTest::newRow("empty") << QStringList{} << -1 << false;
    }
    void startupFontComesFromTheList() {
        QFETCH(QStringList, names);
        QFETCH(int, index);
        QFETCH(bool, arial);
        std::vector<garbolin::core::FontEntry> fonts;
        for (const QString& name : names) {
            fonts.push_back({name.toStdString(), garbolin::core::kTrueTypeTag});
        }
        const garbolin::ui::StartupFont chosen = garbolin::ui::startupFont(fonts);
        QCOMPARE(chosen.index, index);
        QCOMPARE(chosen.arial, arial);
    }

    void fontListRaisesClickOnlyForTheUser() {
        TComboBox list;
        QSignalSpy clicks(&list, &TComboBox::Click);
        // An index of -1 leaves no entry chosen, so Text() is empty, as the end of this test
        // checks.
        list.setEntries({{"alpha", 84}, {"Beta", 84}, {"Gamma", 84}, {"zeta", 84}}, -1);
        QCOMPARE(clicks.count(), 0);
        list.setItemIndex(2);
        QCOMPARE(list.Text(), QStringLiteral("Gamma"));
        QCOMPARE(clicks.count(), 0);
        list.show();
        list.setFocus();
        // The key moves from index 2 to 3, from "Gamma" to "zeta". Coming from the user, it raises
        // the Click that setItemIndex did not.
        QTest::keyClick(&list, Qt::Key_Down);
        QCOMPARE(list.Text(), QStringLiteral("zeta"));
        QCOMPARE(clicks.count(), 1);
        list.setEntries({{"a", 82}}, -1);
        QCOMPARE(list.Text(), QString());
        QCOMPARE(list.itemTag(0), 82);
    }

    void fontListItemsAreOwnerDrawnAtSixteenPixels() {
        TComboBox list;
        list.setEntries({{"Arial", 84}, {"Courier", 82}}, 0);
        list.resize(150, 22);
        std::vector<int> drawn;
        connect(&list, &TComboBox::DrawItem, &list, [&](int index, const QRect& rect, int) {
            QVERIFY(list.Canvas() != nullptr);
            QVERIFY(rect.height() > 0);
            drawn.push_back(index);
        });
        QImage image(list.size(), QImage::Format_RGB32);
        list.render(&image);
        // The closed box draws its current entry alone, through the same signal as the list's
        // items.
        QCOMPARE(drawn, std::vector<int>{0});
        // The dropped list is made when first dropped, in the box's font of
        // then, however often the font changed before.
        QFont font = list.font();
        font.setPointSize(font.pointSize() + 3);
        list.setFont(font);
        // The list is looked for among the children because view() would itself create it.
        QVERIFY(list.findChild<QAbstractItemView*>() == nullptr);
        list.show();
        list.showPopup();
        QCOMPARE(list.view()->font(), font);
        QStyleOptionViewItem option;
        // The height stays 16 although the font has just been made three points larger.
        QCOMPARE(list.itemDelegate()->sizeHint(option, list.model()->index(1, 0)).height(), 16);
        list.hidePopup();
    }

    void panelShowsAcceleratorMarkersAsWindowsDoes_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shown");
        QTest::newRow("double ampersand") << "&&"
                                          << "&";
        QTest::newRow("single ampersand hidden") << "A&B"
                                                 << "AB";
        // A marker with nothing after it is dropped, not shown.
        QTest::newRow("lone ampersand") << "&"
                                        << "";
        // The length is given because a plain string literal would already end at the code 0, and
        // the cut made by shownText would go untested.
        QTest::newRow("ends at code 0") << QString::fromUtf16(u"a\0b", 3) << "a";
        QTest::newRow("markup is text") << "<b>x</b>"
                                        << "<b>x</b>";
    }
    void panelShowsAcceleratorMarkersAsWindowsDoes() {
        QFETCH(QString, caption);
        QFETCH(QString, shown);
        QCOMPARE(TPanel::shownText(caption), shown);
    }

    // The toolkit's box names its buttons in the interface's language.
    void messageBoxButtonsSpeakTheInterfaceLanguage_data() {
        QTest::addColumn<bool>("spanish");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<QStringList>("texts");
        const int yesNo = QMessageBox::Yes | QMessageBox::No;
        const int okCancel = QMessageBox::Ok | QMessageBox::Cancel;
        // The ampersands belong to the expected texts: they mark the accelerator keys.
        QTest::newRow("Spanish, Yes and No") << true << yesNo << QStringList{"&Sí", "&No"};
        QTest::newRow("English, Yes and No") << false << yesNo << QStringList{"&Yes", "&No"};
        QTest::newRow("Spanish, OK") << true << int(QMessageBox::Ok) << QStringList{"Aceptar"};
        QTest::newRow("Spanish, OK and Cancel")
            << true << okCancel << QStringList{"Aceptar", "Cancelar"};
        QTest::newRow("English, OK") << false << int(QMessageBox::Ok) << QStringList{"OK"};
    }
    void messageBoxButtonsSpeakTheInterfaceLanguage() {
        QFETCH(bool, spanish);
        QFETCH(int, buttons);
        QFETCH(QStringList, texts);
        garbolin::ui::MessageBoxRequest request;
        request.caption = QStringLiteral("Garbolin");
        request.text = QStringLiteral("?");
        request.buttons = QMessageBox::StandardButtons(buttons);
        request.defaultButton = QMessageBox::Ok;
        request.spanish = spanish;
        QStringList shown;
        // The timer is set before the box opens because showMessageBox does not return until the
        // box is closed. The function runs inside the box's own event loop, where the box is the
        // active modal widget.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box != nullptr);
            // In the order of the set: Ok, Cancel, Yes, No.
            for (const QMessageBox::StandardButton button :
                 {QMessageBox::Ok, QMessageBox::Cancel, QMessageBox::Yes, QMessageBox::No}) {
                // button() gives null for a button the box does not have, so only those asked for
                // are listed.
                if (QAbstractButton* shownButton = box->button(button)) {
                    shown.append(shownButton->text());
                }
            }
            // Every row closes with No, even for a box without that button, so one expected result
            // serves all rows.
            box->done(QMessageBox::No);
        });
        QCOMPARE(garbolin::ui::showMessageBox(nullptr, request), QMessageBox::No);
        QCOMPARE(shown, texts);
    }
};

// This makes the main function, with a QApplication as widgets need. The moc output is included
// after it because a class with Q_OBJECT declared in a source file has no header for moc to work
// from.
QTEST_MAIN(WidgetsTest)
#include "WidgetsTest.moc"
