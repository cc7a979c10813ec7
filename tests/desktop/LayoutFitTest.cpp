// SPDX-License-Identifier: GPL-3.0-or-later
// What the windows show fits where it is drawn, at scale 1 and (run again
// with QT_SCALE_FACTOR=2) at scale 2: the status bar's parts never
// overprint each other, every header and label holds its text in the
// families that stand in for the designed ones, and the pictures have the
// screen's resolution.

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QtTest>

#include "UiHarness.h"
#include "resources/Pictures.h"
#include "widgets/FontPictures.h"
#include "widgets/StandInFonts.h"
#include "widgets/TBitBtn.h"
#include "widgets/TLabel.h"
#include "widgets/TSpeedButton.h"
#include "widgets/TStatusBar.h"
#include "widgets/TStringGrid.h"

using garbolin::FontFamily;
using garbolin::kTrueTypeFontType;
using garbolin::testing::FakeServices;
using garbolin::testing::Harness;
using garbolin::ui::TStatusBar;

namespace {

// The columns of a status bar that hold ink of the given text.
std::vector<bool> inkColumns(TStatusBar& bar, const QString& text) {
    bar.setSimpleText(QString());
    const QImage blank = bar.grab().toImage();
    bar.setSimpleText(text);
    const QImage shown = bar.grab().toImage();
    std::vector<bool> columns(static_cast<std::size_t>(shown.width()), false);
    for (int x = 0; x < shown.width(); ++x) {
        for (int y = 0; y < shown.height(); ++y) {
            if (shown.pixel(x, y) != blank.pixel(x, y)) {
                columns[static_cast<std::size_t>(x)] = true;
                break;
            }
        }
    }
    return columns;
}

int lastInk(const std::vector<bool>& columns) {
    for (int x = static_cast<int>(columns.size()) - 1; x >= 0; --x) {
        if (columns[static_cast<std::size_t>(x)]) {
            return x;
        }
    }
    return -1;
}

// A picture drawn for a finer screen has detail of its own: some 2 x 2
// block of its device pixels is not of one colour.
bool finerThanDoubled(const QImage& image) {
    for (int y = 0; y + 1 < image.height(); y += 2) {
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb corner = image.pixel(x, y);
            if (image.pixel(x + 1, y) != corner || image.pixel(x, y + 1) != corner ||
                image.pixel(x + 1, y + 1) != corner) {
                return true;
            }
        }
    }
    return false;
}

int firstInk(const std::vector<bool>& columns) {
    for (std::size_t x = 0; x < columns.size(); ++x) {
        if (columns[x]) {
            return static_cast<int>(x);
        }
    }
    return -1;
}

}  // namespace

class LayoutFitTest : public QObject {
    Q_OBJECT
  private slots:
    void statusPartsStartAfterEachOther_data() {
        QTest::addColumn<QList<int>>("widths");  // left, centre, right
        QTest::addColumn<QList<int>>("starts");  // left, centre, right
        // An area from 0 to 600, gap 4.
        QTest::newRow("centred fits") << QList<int>{100, 200, 0} << QList<int>{0, 200, 600};
        QTest::newRow("centred would overlap")
            << QList<int>{280, 170, 0} << QList<int>{0, 284, 600};
        QTest::newRow("touching counts as overlap")
            << QList<int>{200, 200, 0} << QList<int>{0, 204, 600};
        QTest::newRow("no left part") << QList<int>{0, 500, 0} << QList<int>{0, 50, 600};
        QTest::newRow("right part after the centred one")
            << QList<int>{100, 300, 200} << QList<int>{0, 150, 454};
        QTest::newRow("right part alone") << QList<int>{0, 0, 100} << QList<int>{0, 300, 500};
    }
    void statusPartsStartAfterEachOther() {
        QFETCH(QList<int>, widths);
        QFETCH(QList<int>, starts);
        const TStatusBar::PartStarts got =
            TStatusBar::partStarts(0, 600, widths[0], widths[1], widths[2], 4);
        QCOMPARE(got.left, starts[0]);
        if (widths[1] > 0) {
            QCOMPARE(got.centre, starts[1]);
        }
        if (widths[2] > 0) {
            QCOMPARE(got.right, starts[2]);
        }
    }

    // An installed family is found whatever its case, with the system's own
    // spelling; a name that only loses its blanks to one, or none, is not.
    void installedFamilyIsListedByItsOwnName_data() {
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("listed");
        QTest::newRow("own spelling") << "Liberation Sans"
                                      << "Liberation Sans";
        QTest::newRow("other case") << "liberation SANS"
                                    << "Liberation Sans";
        QTest::newRow("without blanks") << "LiberationSans"
                                        << "";
        QTest::newRow("not installed") << "Garbolin No Such Family"
                                       << "";
    }
    void installedFamilyIsListedByItsOwnName() {
        QFETCH(QString, asked);
        QFETCH(QString, listed);
        QCOMPARE(garbolin::ui::systemInstalledFamily(asked), listed);
    }

    // The application's font renamed to the family the system draws for it
    // draws the same face at the same size.
    void applicationFontKeepsItsFace() {
        const QFont before = QGuiApplication::font();
        const QFontInfo drawn(before);
        garbolin::ui::useInstalledApplicationFamily();
        const QFont after = QGuiApplication::font();
        QGuiApplication::setFont(before);
        QVERIFY(QFontDatabase::hasFamily(after.family()));
        QCOMPARE(QFontInfo(after).family(), drawn.family());
        QCOMPARE(QFontInfo(after).pixelSize(), drawn.pixelSize());
        QCOMPARE(QFontInfo(after).style(), drawn.style());
        QCOMPARE(QFontInfo(after).weight(), drawn.weight());
    }

    // Without a family named Arial the family of Arial's widths is the
    // start-up choice, not the first family of the list.
    void arialCompatibleFamilyCountsAsArial() {
        QVERIFY2(!garbolin::ui::arialCompatibleFamily().isEmpty(),
                 "no family of Arial's widths: is fonts-liberation2 installed?");
        FakeServices fake;
        fake.fonts = {{"C059", kTrueTypeFontType},
                      {"DejaVu Math TeX Gyre", kTrueTypeFontType},
                      {garbolin::ui::arialCompatibleFamily().toStdString(), kTrueTypeFontType}};
        Harness h(fake);
        QCOMPARE(h.window.ComboBox1->Text(), garbolin::ui::arialCompatibleFamily());
        QCOMPARE(QFontInfo(h.window.StringGrid1->font()).family(),
                 garbolin::ui::arialCompatibleFamily());

        FakeServices withArial;
        Harness arial(withArial);
        QCOMPARE(arial.window.ComboBox1->Text(), QStringLiteral("Arial"));

        FakeServices neither;
        neither.fonts = {{"C059", kTrueTypeFontType}, {"Z003", kTrueTypeFontType}};
        Harness first(neither);
        QCOMPARE(first.window.ComboBox1->Text(), QStringLiteral("C059"));
    }

    void headersAndLabelsFit_data() {
        QTest::addColumn<bool>("spanish");
        QTest::addColumn<bool>("arial");  // whether the system lists Arial
        QTest::newRow("Spanish") << true << true;
        QTest::newRow("English") << false << true;
        QTest::newRow("Spanish, no Arial") << true << false;
        QTest::newRow("English, no Arial") << false << false;
    }
    void headersAndLabelsFit() {
        QFETCH(bool, spanish);
        QFETCH(bool, arial);
        FakeServices fake = spanish ? garbolin::testing::spanishFake() : FakeServices();
        if (!arial) {
            fake.fonts = {{"C059", kTrueTypeFontType}, {"DejaVu Sans", kTrueTypeFontType}};
        }
        Harness h(fake);
        auto& w = h.window;
        QCOMPARE(w.SpanishUi, spanish);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QFontMetrics grid(w.StringGrid1->font());
        for (int c = 0; c < w.StringGrid1->ColCount(); ++c) {
            const QString header = w.StringGrid1->Cells(c, 0);
            QVERIFY2(grid.horizontalAdvance(header) + 2 <= w.StringGrid1->ColWidth(c),
                     qPrintable(header));
        }
        for (QLabel* label : w.findChildren<QLabel*>()) {
            if (label->text().isEmpty() || !label->isVisible()) {
                continue;
            }
            const QRect box = label->contentsRect();
            const QFontMetrics metrics(label->font());
            const QRect needed = metrics.boundingRect(
                box, (label->wordWrap() ? Qt::TextWordWrap : 0) | int(label->alignment()),
                label->text());
            QVERIFY2(needed.width() <= box.width() && needed.height() <= box.height(),
                     qPrintable(label->objectName() + QStringLiteral(": ") + label->text()));
            QVERIFY2(w.rect().contains(label->geometry()), qPrintable(label->objectName()));
        }
        // A button's caption, and its picture, within its frame.
        for (QAbstractButton* button : w.findChildren<QAbstractButton*>()) {
            if (!button->isVisible()) {
                continue;
            }
            const int picture = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
            const int needed =
                QFontMetrics(button->font()).horizontalAdvance(button->text()) + picture;
            QVERIFY2(needed <= button->width() - 4,
                     qPrintable(QStringLiteral("%1: %2 needs %3 of %4")
                                    .arg(button->objectName(), button->text())
                                    .arg(needed)
                                    .arg(button->width())));
        }
    }

    void picturesHaveTheScreensResolution() {
        const qreal ratio = qApp->devicePixelRatio();
        Harness h;
        h.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&h.window));
        for (const auto picture :
             {garbolin::core::FontPicture::TrueType, garbolin::core::FontPicture::Raster,
              garbolin::core::FontPicture::Other}) {
            const QPixmap shown = garbolin::ui::fontTypePicture(picture);
            QCOMPARE(shown.deviceIndependentSize(), QSizeF(11, 11));
            QCOMPARE(shown.width(), qCeil(11 * ratio));
            // A 2x picture that merely doubles the pixels of the 1x one.
            QCOMPARE(finerThanDoubled(garbolin::ui::fontTypePicture(picture, 2).toImage()), true);
        }
        for (QAbstractButton* button : {static_cast<QAbstractButton*>(h.window.BitBtn1),
                                        static_cast<QAbstractButton*>(h.window.BitBtn2)}) {
            // The icon takes its 2x picture where the screens ask for it.
            const QPixmap picture = button->icon().pixmap(QSize(16, 16), ratio);
            QCOMPARE(picture.size(), QSize(16, 16) * ratio);
            if (ratio >= 2) {
                QVERIFY2(finerThanDoubled(picture.toImage()), qPrintable(button->objectName()));
            }
        }
        for (const QIcon& icon : {garbolin::ui::copyIcon(), garbolin::ui::exitIcon()}) {
            const QImage picture = icon.pixmap(QSize(32, 32), 1.0).toImage();
            QCOMPARE(picture.size(), QSize(32, 32));
            QVERIFY(finerThanDoubled(picture));
        }
    }

    // After Tab the control-character name and the centred key text of the
    // English window would meet in the middle of the bar.
    void longStatusTextIsNotOverprinted() {
        Harness h;
        h.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&h.window));
        TStatusBar& bar = *h.window.StatusBar1;
        const QString left = QStringLiteral("Control character:    HT (Horizontal tabulation)");
        const QString centre =
            QStringLiteral("Tabulación horizontal (Spanish), tabulación horizontal");
        const int leftEnd = lastInk(inkColumns(bar, left));
        const std::vector<bool> both = inkColumns(bar, left + QLatin1Char('\t') + centre);
        const std::vector<bool> centreAlone = inkColumns(bar, QLatin1Char('\t') + centre);
        QVERIFY(leftEnd > 0);
        // The centred part, drawn beside the left one, starts after its end.
        int firstCentreInk = -1;
        for (int x = leftEnd + 1; x < static_cast<int>(both.size()); ++x) {
            if (both[static_cast<std::size_t>(x)]) {
                firstCentreInk = x;
                break;
            }
        }
        QVERIFY(firstCentreInk > leftEnd + 1);
        QVERIFY2(firstInk(centreAlone) <= leftEnd,
                 "the centred text alone must reach into the left part, or this shows nothing");
        // Nothing of the centred part was lost at the end either.
        QCOMPARE(lastInk(both) - firstCentreInk, lastInk(centreAlone) - firstInk(centreAlone));
    }
};

QTEST_MAIN(LayoutFitTest)
#include "LayoutFitTest.moc"
