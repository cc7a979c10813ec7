// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of the windows against its background, rendered offscreen in a
// light and in dark palettes: the ink of each text (the pixels that change
// when the text is taken away) must stand out by at least 4.5 : 1, and in
// the light palette the designed colours must show exactly.

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <functional>

#include "UiHarness.h"
#include "UnidadAbout.h"
#include "UnidadAyuda.h"
#include "widgets/FocusRing.h"
#include "widgets/ReadableColours.h"
#include "widgets/TBitBtn.h"
#include "widgets/TComboBox.h"
#include "widgets/TLabel.h"
#include "widgets/TPanel.h"
#include "widgets/TSpeedButton.h"
#include "widgets/TStatusBar.h"
#include "widgets/TStringGrid.h"

using garbolin::testing::Harness;
using garbolin::ui::contrastRatio;
using garbolin::ui::counterpartTextColour;
using garbolin::ui::kMinimumFocusContrast;
using garbolin::ui::kMinimumTextContrast;

namespace {

// Measures text and focus marks by comparing two renderings of a window that differ in one thing
// only: a text taken away or the focus moved. A Colours value becomes the application palette, the
// windows are built under it, and lists of Text or Focusable entries tell the checking functions
// what to change and where to look. The palette is shared by the whole application, so it is set
// before the windows are built and reset after each test. The contrast measure and the choice of
// substitute colours are tested by themselves as well, since the rendering checks rely on the
// measure.
struct Colours {
    QColor window, windowText, base, text, button, buttonText, highlight, highlightedText,
        toolTipBase, toolTipText;
};

// The constructor fills all colour groups from the few colours it takes, and the shades for edges
// are derived from the button colour. The highlight and tooltip roles are not among its arguments
// and are set one by one.
QPalette paletteOf(const Colours& c) {
    QPalette p(c.windowText, c.button, c.button.lighter(150), c.button.darker(200),
               c.button.darker(130), c.text, Qt::white, c.base, c.window);
    // Both groups get the same colours, so a window looks alike whether or not it is active when
    // it is grabbed.
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::ButtonText, c.buttonText);
        p.setColor(group, QPalette::Highlight, c.highlight);
        p.setColor(group, QPalette::HighlightedText, c.highlightedText);
        p.setColor(group, QPalette::ToolTipBase, c.toolTipBase);
        p.setColor(group, QPalette::ToolTipText, c.toolTipText);
    }
    return p;
}

// The classic desktop colours the windows were laid out in.
const Colours kLight{"#d4d0c8", "#000000", "#ffffff", "#000000", "#d4d0c8",
                     "#000000", "#0a246a", "#ffffff", "#ffffe1", "#000000"};
// A dark scheme with a light tooltip colour (the header row then stays dark
// on light).
const Colours kDarker{"#2d2d2d", "#ffffff", "#1e1e1e", "#ffffff", "#353535",
                      "#ffffff", "#12608a", "#ffffff", "#ffffdc", "#000000"};
// A dark scheme whose own highlight pairing falls short of the contrast.
const Colours kDarkBlue{"#353535", "#ffffff", "#2a2a2a", "#ffffff", "#353535",
                        "#ffffff", "#2a82da", "#ffffff", "#353535", "#ffffff"};

// The ink of a text: among the pixels of an area that differ between the
// rendering with the text and the one without, the pixel that stands out
// most from what was there before.
struct Ink {
    int pixels = 0;
    // Starts below 1, the ratio of two equal colours, so the first changed pixel already replaces
    // it.
    double contrast = 0;
    QColor colour;
};

// Compares pixel by pixel, each with what lay behind it, so the background need not be one flat
// colour. The strongest pixel is taken because the edges of antialiased glyphs are blends and
// would make a good text look faint.
Ink inkOf(const QImage& withText, const QImage& without, const QRect& area) {
    Ink ink;
    // A widget may reach beyond the grabbed image, where there are no pixels to read. An empty
    // intersection leaves the count at 0.
    const QRect inside = area.intersected(withText.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor shown = withText.pixelColor(x, y);
            const QColor background = without.pixelColor(x, y);
            if (shown == background) {
                continue;
            }
            // Counted even when its contrast is low, so that a faint text is reported as faint and
            // not as missing.
            ++ink.pixels;
            const double contrast = contrastRatio(shown, background);
            if (contrast > ink.contrast) {
                ink.contrast = contrast;
                ink.colour = shown;
            }
        }
    }
    return ink;
}

// One text on screen: where it is, and how to take it away and back.
struct Text {
    QString name;
    // The widget that is grabbed, a whole window, so the text is measured on the background it
    // really has.
    QWidget* window;
    std::function<QRect()> area;  // in the window's coordinates
    // Has to be called before restore, which puts back what was saved here.
    std::function<void()> remove;
    std::function<void()> restore;
    QColor lightInk;  // the colour it shows in the light palette; invalid: any
};

// Moves the widget's rectangle from its own coordinates to those of the window, which are those of
// the grabbed image.
QRect areaOf(QWidget* widget, QWidget* window) {
    return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
}

// Builds a Text for a widget whose text has a getter and a setter, passed as member pointers.
// Emptying goes through the setter, so the widget stays visible and keeps its background, and only
// the glyphs vanish.
template <typename Widget, typename Getter, typename Setter>
Text textOf(const QString& name, Widget* widget, QWidget* window, Getter get, Setter set,
            QColor lightInk = QColor()) {
    // Shared by the two closures: remove writes it and restore reads it. A shared pointer keeps
    // them together when the Text is copied into a vector, where separate copies of a string would
    // not.
    auto saved = std::make_shared<QString>();
    return Text{name,
                window,
                [widget, window] { return areaOf(widget, window); },
                [widget, get, set, saved] {
                    *saved = (widget->*get)();
                    (widget->*set)(QString());
                },
                [widget, set, saved] { (widget->*set)(*saved); },
                lightInk};
}

Text labelText(const QString& name, QLabel* label, QWidget* window, QColor lightInk = QColor()) {
    return textOf(name, label, window, &QLabel::text, &QLabel::setText, lightInk);
}

// Passes no designed colour, so a button's text only has to reach the contrast, in the light
// palette too.
Text buttonText(const QString& name, QAbstractButton* button, QWidget* window) {
    return textOf(name, button, window, &QAbstractButton::text, &QAbstractButton::setText);
}

Text cellText(garbolin::ui::TStringGrid* grid, QWidget* window, int column, int row,
              QColor lightInk) {
    // The cell is emptied by reading the window's cells through a source
    // that leaves it out.
    auto saved = std::make_shared<garbolin::ui::TStringGrid::CellSource>();
    return Text{QStringLiteral("cell %1,%2").arg(column).arg(row),
                window,
                [=] {
                    // cellRect counts from the viewport, which lies inside the grid, so the
                    // rectangle is moved by the viewport's place in the window.
                    return grid->cellRect(column, row)
                        .translated(grid->viewport()->mapTo(window, QPoint(0, 0)));
                },
                [=] {
                    *saved = grid->cellSource();
                    // The new source holds its own copy of the old one and passes all other cells
                    // on to it. The copy is made before the grid's source is replaced, so it never
                    // calls itself.
                    grid->setCellSource([=, shown = *saved](int c, int r) {
                        return c == column && r == row ? QString() : shown(c, r);
                    });
                    grid->viewport()->update();
                },
                [=] {
                    // Puts the original source back, so wrappers do not pile up when several cells
                    // are checked in turn.
                    grid->setCellSource(*saved);
                    grid->viewport()->update();
                },
                lightInk};
}

// Takes the picture with the text, the picture without it, and measures the difference in the
// text's area. The text is restored before anything is verified, so a failure leaves the window as
// it was and the next text starts from a complete one. The area is asked for after that too, when
// the widget has its full text again.
void checkTexts(const std::vector<Text>& texts, bool light) {
    for (const Text& text : texts) {
        const QImage withText = text.window->grab().toImage();
        text.remove();
        const QImage without = text.window->grab().toImage();
        text.restore();
        const Ink ink = inkOf(withText, without, text.area());
        // Checked first: with no changed pixel the contrast would be 0 and the message would hide
        // that nothing was drawn.
        QVERIFY2(ink.pixels > 0, qPrintable(text.name + QStringLiteral(": no text drawn")));
        QVERIFY2(ink.contrast >= kMinimumTextContrast,
                 qPrintable(QStringLiteral("%1: contrast %2 (%3)")
                                .arg(text.name)
                                .arg(ink.contrast, 0, 'f', 2)
                                .arg(ink.colour.name())));
        if (light && text.lightInk.isValid()) {
            // Antialiased glyphs may never reach their colour exactly.
            const auto near = [](int a, int b) { return std::abs(a - b) <= 8; };
            // Each channel may be off by 8: for navy, 0, 0, 128, a blue of 120 to 136 passes with
            // red and green up to 8.
            QVERIFY2(near(ink.colour.red(), text.lightInk.red()) &&
                         near(ink.colour.green(), text.lightInk.green()) &&
                         near(ink.colour.blue(), text.lightInk.blue()),
                     qPrintable(QStringLiteral("%1: %2, designed %3")
                                    .arg(text.name, ink.colour.name(), text.lightInk.name())));
        }
    }
}

// A control's focus mark: among the pixels of its area (or of the part that
// shows the focus), those that differ by at least 3 : 1 between the focused
// and the unfocused look must add up to half a ring round the area at
// least (a dotted ring does, a faint border change does not).
struct Focusable {
    QString name;
    // Must be able to take the focus; one that refuses it fails under its name.
    QWidget* control;
    std::function<QRect()> area;  // in the window's coordinates
};

// Grabs the window with the focus elsewhere and then on the control, and counts the pixels that
// changed enough. The control used as elsewhere cannot be its own unfocused state, so
// elsewhereForIt takes the focus while that one is tested. The two must be different controls, and
// the window has to be active.
void checkFocusMarks(QWidget& window, const std::vector<Focusable>& controls, QWidget* elsewhere,
                     QWidget* elsewhereForIt) {
    for (const Focusable& f : controls) {
        (f.control == elsewhere ? elsewhereForIt : elsewhere)->setFocus();
        // Lets the pending focus and paint events run, so that the picture shows the settled
        // state.
        QCoreApplication::processEvents();
        const QImage unfocused = window.grab().toImage();
        f.control->setFocus();
        QCoreApplication::processEvents();
        QVERIFY2(f.control->hasFocus(), qPrintable(f.name + QStringLiteral(" takes no focus")));
        const QImage focused = window.grab().toImage();
        const QRect area = f.area().intersected(focused.rect());
        int marked = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                // The same pixel in both looks is compared, not the mark with its neighbours: a
                // mark counts only if it changes what was there.
                if (contrastRatio(focused.pixelColor(x, y), unfocused.pixelColor(x, y)) >=
                    kMinimumFocusContrast) {
                    ++marked;
                }
            }
        }
        // For a control of 75 by 25 pixels the perimeter is about 200, so 100 marked pixels are
        // needed, which a ring with every second pixel set just reaches.
        const int ring = area.width() + area.height();  // half the perimeter
        QVERIFY2(marked >= ring,
                 qPrintable(QStringLiteral("%1: %2 pixels mark the focus, %3 needed")
                                .arg(f.name)
                                .arg(marked)
                                .arg(ring)));
    }
}

// A control's area with the ring drawn round it.
QRect ringArea(QWidget* control, QWidget* window) {
    // The ring lies outside the label, so the label's own rectangle would miss it; the area grows
    // by the ring's width on all four sides.
    const int ring = garbolin::ui::kFocusRingWidth;
    return areaOf(control, window).adjusted(-ring, -ring, ring, ring);
}

// The pixels of `window` that differ between two renderings, the second
// made after `change`.
std::vector<QPoint> changedPixels(QWidget& window, const std::function<void()>& change) {
    // Changes still pending from earlier steps are drawn now, or they would be counted as made by
    // `change`.
    QCoreApplication::processEvents();
    const QImage before = window.grab().toImage();
    change();
    QCoreApplication::processEvents();
    const QImage after = window.grab().toImage();
    std::vector<QPoint> changed;
    // Both pictures are of the same window, so the size of the first serves for both as long as
    // `change` does not resize it.
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            if (before.pixel(x, y) != after.pixel(x, y)) {
                changed.emplace_back(x, y);
            }
        }
    }
    return changed;
}

// A focused label's ring cuts none of its glyphs: no pixel the ring
// changes is a pixel of the label's text (one that its text changes).
void checkRingMissesText(QWidget& window, garbolin::ui::TLabel* label, QWidget* elsewhere) {
    // The label must start unfocused: a ring already there would leave nothing to change when the
    // label gets the focus later.
    elsewhere->setFocus();
    const QString text = label->text();
    // The pixels that vanish with the text are its glyphs, blended edges included.
    std::vector<QPoint> ink = changedPixels(window, [&] { label->setText(QString()); });
    // The text has to be back before the ring is measured, so that the second comparison differs
    // by the ring alone.
    label->setText(text);
    // An empty list on either side would make the comparison below pass without having compared
    // anything.
    QVERIFY2(!ink.empty(), qPrintable(label->objectName() + QStringLiteral(" shows no text")));
    const std::vector<QPoint> ring = changedPixels(window, [&] { label->setFocus(); });
    QVERIFY2(label->hasFocus(), qPrintable(label->objectName()));
    QVERIFY2(!ring.empty(), qPrintable(label->objectName() + QStringLiteral(" shows no ring")));
    // With the variable set, a picture of the focused label is saved there for inspection; unset
    // or empty, nothing is written.
    if (const QString folder = qEnvironmentVariable("GARBOLIN_SCREENSHOT_DIR"); !folder.isEmpty()) {
        window.grab().save(folder + QLatin1Char('/') + window.objectName() + QLatin1Char('-') +
                           label->objectName() + QStringLiteral(".png"));
    }
    // QPoint has no order of its own, so one is given: by row, then by column. The binary search
    // below must use the same order or it would miss pixels.
    std::sort(ink.begin(), ink.end(),
              [](QPoint a, QPoint b) { return std::pair(a.y(), a.x()) < std::pair(b.y(), b.x()); });
    for (const QPoint& pixel : ring) {
        const bool cut = std::binary_search(ink.begin(), ink.end(), pixel, [](QPoint a, QPoint b) {
            return std::pair(a.y(), a.x()) < std::pair(b.y(), b.x());
        });
        QVERIFY2(!cut, qPrintable(QStringLiteral("%1's ring covers its text at %2,%3")
                                      .arg(label->objectName())
                                      .arg(pixel.x())
                                      .arg(pixel.y())));
    }
}

// Colours designed for the light look, used as expected ink and as input for the counterparts.
const QColor kNavy(0, 0, 128);
const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);

}  // namespace

// Lets a Colours travel through QVariant, which QFETCH needs to read it from the data tables. The
// macro specialises a Qt template and so stands outside the namespaces.
Q_DECLARE_METATYPE(Colours)

class ColourContrastTest : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test calls this after each test function and each row of data, so a palette set by one
    // never reaches the next, even when a check has failed.
    void cleanup() { QApplication::setPalette(QPalette()); }

    // The measure itself, against the published ratios of the relative
    // luminance formula (sRGB channels linearised).
    void contrastRatioMatchesReferencePairs_data() {
        QTest::addColumn<QColor>("first");
        QTest::addColumn<QColor>("second");
        QTest::addColumn<double>("ratio");
        // The largest ratio there is: (1 + 0.05) / (0 + 0.05) = 21.
        QTest::newRow("white on black") << QColor("#ffffff") << QColor("#000000") << 21.0;
        QTest::newRow("black on white") << QColor("#000000") << QColor("#ffffff") << 21.0;
        QTest::newRow("same colour") << QColor("#2a82da") << QColor("#2a82da") << 1.0;
        // This grey and the next lie on either side of 4.5, where a small error in the formula
        // would turn a pass into a failure.
        QTest::newRow("#767676 on white") << QColor("#767676") << QColor("#ffffff") << 4.54;
        QTest::newRow("#777777 on white") << QColor("#777777") << QColor("#ffffff") << 4.48;
        QTest::newRow("blue on white") << QColor("#0000ff") << QColor("#ffffff") << 8.59;
        QTest::newRow("red on white") << QColor("#ff0000") << QColor("#ffffff") << 4.00;
        QTest::newRow("green on white") << QColor("#008000") << QColor("#ffffff") << 5.14;
        QTest::newRow("navy on light grey") << QColor("#000080") << QColor("#d4d0c8") << 10.41;
    }
    void contrastRatioMatchesReferencePairs() {
        QFETCH(QColor, first);
        QFETCH(QColor, second);
        QFETCH(double, ratio);
        // The expected ratios are rounded to two decimals, hence the tolerance.
        QVERIFY2(std::abs(contrastRatio(first, second) - ratio) < 0.01,
                 qPrintable(QString::number(contrastRatio(first, second))));
    }

    void counterpartsReachTheContrast_data() {
        QTest::addColumn<QColor>("designed");
        QTest::addColumn<QColor>("background");
        // Whether the counterpart has to be lighter than the designed colour or darker.
        QTest::addColumn<bool>("lighter");
        QTest::newRow("navy on dark grey") << kNavy << QColor("#2d2d2d") << true;
        QTest::newRow("black on dark base") << kBlack << QColor("#1e1e1e") << true;
        // White cannot become lighter, so the only way to any contrast on white is down.
        QTest::newRow("white on white") << kWhite << kWhite << false;
        QTest::newRow("white on mid blue") << kWhite << QColor("#2a82da") << false;
        QTest::newRow("red on teal") << QColor(255, 0, 0) << QColor(0, 128, 128) << true;
        QTest::newRow("green on dark") << QColor(0, 128, 0) << QColor("#353535") << true;
    }
    // Checks that the result reaches the contrast, that it moved to the expected side, and that it
    // is stable: put in again, it comes out unchanged.
    void counterpartsReachTheContrast() {
        QFETCH(QColor, designed);
        QFETCH(QColor, background);
        QFETCH(bool, lighter);
        const QColor counterpart = counterpartTextColour(designed, background);
        QVERIFY(contrastRatio(counterpart, background) >= kMinimumTextContrast);
        QCOMPARE(counterpart.lightnessF() > designed.lightnessF(), lighter);
        // A colour that contrasts already stays.
        QCOMPARE(counterpartTextColour(counterpart, background), counterpart);
    }

    void windowsTextsStandOut_data() {
        // The colours in force when the texts are measured; in the switched rows the windows start
        // with others.
        QTest::addColumn<Colours>("colours");
        QTest::addColumn<bool>("light");
        QTest::addColumn<bool>("switched");  // the desktop's colours change while it runs
        QTest::newRow("light") << kLight << true << false;
        QTest::newRow("darker") << kDarker << false << false;
        QTest::newRow("dark blue") << kDarkBlue << false << false;
        QTest::newRow("light, then darker") << kDarker << false << true;
        QTest::newRow("darker, then light") << kLight << true << true;
    }
    // Renders the main window and the preview and checks their texts in one palette, either set
    // from the start or switched to while the windows are open.
    void windowsTextsStandOut() {
        QFETCH(Colours, colours);
        QFETCH(bool, light);
        QFETCH(bool, switched);
        // A switched row starts from the opposite scheme: "light, then darker" has light = false,
        // so it begins with kLight and goes to kDarker below.
        QApplication::setPalette(paletteOf(switched ? (light ? kDarker : kLight) : colours));
        Harness h;
        auto& w = h.window;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        if (switched) {
            // The windows exist already, so any colour they worked out from the first palette has
            // to be worked out again, or the old ink on the new background fails.
            QApplication::setPalette(paletteOf(colours));
            QCoreApplication::processEvents();
        }
        w.StringGrid1->setFocus();
        // Column 1 of row 66 becomes the current cell, which is measured further down as the
        // selected one.
        w.StringGrid1->setCol(1);
        w.StringGrid1->setRow(66);  // "A": shows the preview
        w.setStatusMessage(QStringLiteral("Virtual key: [Hex] 41\tA"));
        QCoreApplication::processEvents();
        // The panel's text is among those checked, so the preview has to be on screen first.
        QVERIFY(h.preview.isVisible());

        // A fourth argument to labelText is the ink expected in the light palette. Those without
        // one only have to stand out.
        std::vector<Text> texts = {
            labelText("Label7", w.Label7, &w),
            labelText("Label9", w.Label9, &w),
            labelText("Label2", w.Label2, &w),
            labelText("Label1", w.Label1, &w, kNavy),
            labelText("Label5", w.Label5, &w),
            labelText("Label6", w.Label6, &w, kNavy),
            labelText("Label3", w.Label3, &w),
            labelText("Label4", w.Label4, &w, kNavy),
            buttonText("BitBtn1", w.BitBtn1, &w),
            buttonText("BitBtn2", w.BitBtn2, &w),
            buttonText("SpeedButton1", w.SpeedButton1, &w),
            buttonText("SpeedButton2", w.SpeedButton2, &w),
            textOf("StatusBar1", w.StatusBar1, &w, &garbolin::ui::TStatusBar::SimpleText,
                   &garbolin::ui::TStatusBar::setSimpleText),
            textOf("Panel1", h.preview.Panel1, &h.preview, &garbolin::ui::TPanel::Caption,
                   &garbolin::ui::TPanel::setCaption, light ? kBlack : QColor()),
        };
        // Row 66, so the ordinary row is 64. It lies above because the view has been scrolled only
        // as far as row 66 needs.
        const int selected = w.StringGrid1->Row();
        const int other = selected - 2;  // in view above the current row
        for (int c = 0; c < 6; ++c) {
            texts.push_back(cellText(w.StringGrid1, &w, c, 0, kBlack));
        }
        // Only cells that show something can be listed, as an empty one would fail with no text
        // drawn.
        texts.push_back(cellText(w.StringGrid1, &w, 0, other, kBlack));
        texts.push_back(cellText(w.StringGrid1, &w, 1, other, kNavy));
        texts.push_back(cellText(w.StringGrid1, &w, 3, other, kBlack));
        // The selected cell is drawn on the highlight colour, so its designed ink is white where
        // its column otherwise has navy.
        texts.push_back(cellText(w.StringGrid1, &w, 1, selected, kWhite));
        checkTexts(texts, light);

        // The field of the closed font list.
        const int index = w.ComboBox1->currentIndex();
        // Read before the entry is emptied, since restore needs it. The closures refer to these
        // locals, which outlive the call.
        const QString fontName = w.ComboBox1->itemText(index);
        checkTexts({Text{"ComboBox1",
                         &w,
                         [&] { return areaOf(w.ComboBox1, &w); },
                         [&] { w.ComboBox1->setItemText(index, QString()); },
                         [&] { w.ComboBox1->setItemText(index, fontName); },
                         {}}},
                   light);
    }

    // Every control that takes the focus shows it by a mark of at least
    // 3 : 1 against its unfocused look.
    void focusMarksStandOut_data() {
        QTest::addColumn<Colours>("colours");
        QTest::newRow("light") << kLight;
        QTest::newRow("darker") << kDarker;
        QTest::newRow("dark blue") << kDarkBlue;
    }
    // Goes through the controls of the main window and then of the About dialog. Each window is
    // made active first, because a control in an inactive window does not hold the focus.
    void focusMarksStandOut() {
        QFETCH(Colours, colours);
        QApplication::setPalette(paletteOf(colours));
        Harness h;
        auto& w = h.window;
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // For controls that draw their mark inside their own rectangle.
        const auto whole = [&w](QWidget* control) {
            return Focusable{control->objectName(), control,
                             [&w, control] { return areaOf(control, &w); }};
        };
        // A label's ring goes round it.
        const auto ringed = [&w](QWidget* control) {
            return Focusable{control->objectName(), control,
                             [&w, control] { return ringArea(control, &w); }};
        };
        auto* grid = w.StringGrid1;
        // The focus rests on the grid while the others are photographed unfocused, and on BitBtn1
        // when the grid's own turn comes.
        checkFocusMarks(
            w,
            {whole(w.BitBtn1), whole(w.BitBtn2), whole(w.ComboBox1), ringed(w.Label1),
             ringed(w.Label6), whole(w.SpeedButton2), ringed(w.Label4), whole(w.SpeedButton1),
             Focusable{"StringGrid1's current cell", grid,
                       [&] {
                           // Looked up when the area is needed, so it is the cell current at that
                           // moment. The grid marks its focus in that cell, so half a ring round
                           // the cell is enough, not round the whole grid.
                           return grid->cellRect(grid->Col(), grid->Row())
                               .translated(grid->viewport()->mapTo(&w, QPoint(0, 0)));
                       }}},
            grid, w.BitBtn1);
        h.preview.hide();

        garbolin::ui::TForm1 about(nullptr, 0x04090409);
        about.show();
        about.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&about));
        // `round` chooses the area: true for the labels, whose ring lies outside them, false for
        // the button.
        const auto inAbout = [&about](QWidget* control, bool round) {
            return Focusable{"About " + control->objectName(), control, [&about, control, round] {
                                 return round ? ringArea(control, &about) : areaOf(control, &about);
                             }};
        };
        checkFocusMarks(about,
                        {inAbout(about.BitBtn1, false), inAbout(about.Label12, true),
                         inAbout(about.Label4, true)},
                        about.BitBtn1, about.Label12);
    }

    // The focus rings of the labels that take the focus lie round their
    // texts, in a light and in dark palettes.
    void focusRingsCutNoGlyph_data() {
        QTest::addColumn<Colours>("colours");
        QTest::newRow("light") << kLight;
        QTest::newRow("darker") << kDarker;
    }
    // Takes the labels one by one, with the focus resting on the grid in the main window and on
    // BitBtn1 in the About dialog between them.
    void focusRingsCutNoGlyph() {
        QFETCH(Colours, colours);
        QApplication::setPalette(paletteOf(colours));
        Harness h;
        h.window.show();
        h.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&h.window));
        h.preview.hide();
        for (garbolin::ui::TLabel* label : {h.window.Label1, h.window.Label6, h.window.Label4}) {
            checkRingMissesText(h.window, label, h.window.StringGrid1);
        }
        garbolin::ui::TForm1 about(nullptr, 0x04090409);
        about.show();
        about.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&about));
        for (garbolin::ui::TLabel* label : {about.Label12, about.Label4}) {
            checkRingMissesText(about, label, about.BitBtn1);
        }
    }

    void dialogsTextsStandOut_data() {
        QTest::addColumn<Colours>("colours");
        QTest::addColumn<bool>("light");
        QTest::newRow("light") << kLight << true;
        QTest::newRow("darker") << kDarker << false;
        QTest::newRow("dark blue") << kDarkBlue << false;
    }
    // Shows the two dialogs without the main window and checks their labels under the palette set
    // beforehand.
    void dialogsTextsStandOut() {
        QFETCH(Colours, colours);
        QFETCH(bool, light);
        QApplication::setPalette(paletteOf(colours));
        garbolin::ui::TForm1 about(nullptr, 0x04090409);
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        // Two labels have designed inks, green and navy, which apply only to the light palette; in
        // the dark ones an invalid colour switches that comparison off.
        checkTexts({labelText("About Label12", about.Label12, &about,
                              light ? QColor(0, 128, 0) : QColor()),
                    labelText("About Label1", about.Label1, &about, light ? kNavy : QColor()),
                    labelText("About Label8", about.Label8, &about),
                    labelText("About Label2", about.Label2, &about),
                    labelText("About Label4", about.Label4, &about)},
                   light);
        garbolin::ui::TForm2 bubble(nullptr);
        // Any text would do; without one there would be no ink to measure.
        bubble.Label1->setText(QStringLiteral("Some help on the control under the pointer."));
        bubble.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bubble));
        checkTexts({labelText("Bubble Label1", bubble.Label1, &bubble)}, light);
    }
};

QTEST_MAIN(ColourContrastTest)
#include "ColourContrastTest.moc"
