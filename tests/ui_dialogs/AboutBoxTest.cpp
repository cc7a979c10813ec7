// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <cstdint>
#include <vector>

#include "UnidadAbout.h"
#include "core/AboutBox.h"
#include "widgets/TLabel.h"

using garbolin::ui::TForm1;

namespace {

// Drives the about box, TForm1, through its widgets and checks its texts, geometry, accessibility,
// keyboard and mail link. The layout handle given to the constructor settles the first language,
// and verifyLanguage holds the texts expected for either one, so the tests of opening and of
// switching share it. Tests that need the dialog's result go through showModally, which acts from
// a zero timer while exec() blocks. Where the address is pressed, the test first replaces
// box.openUrl, so the URL is caught instead of opened. Each function ending in _data feeds its
// rows to the test of the same name.
const char* const kEnglishParagraph =
    "I expect it reasonably useful, particularly, when typing at rare keyboards or when needing "
    "accents or special characters (\xC3\xA1, \xC3\xBF, \xC3\xA6, \xE2\x82\xAC... "
    "\xC3\xB4\xC2\xBF\xC3\xB4).";

// The texts that name the language the box shows.
void verifyLanguage(const TForm1& box, bool spanish) {
    // Label12 names the language a click would switch to, so a Spanish box shows "English" here
    // and an English one "Castellano".
    QCOMPARE(box.Label12->text(), spanish ? QString("English") : QString("Castellano"));
    // The literal is split because a hex escape takes in as many hex digits as follow it: without
    // the break, the B of "Bienvenido" would become part of \xA1. The "beme" below is split off
    // for the same reason.
    QCOMPARE(box.Label8->text(), spanish ? QString::fromUtf8("\xC2\xA1"
                                                             "Bienvenido!")
                                         : QString("Welcome!"));
    QCOMPARE(box.Label4->toolTip(), spanish ? QString::fromUtf8("Escr\xC3\xAD"
                                                                "beme")
                                            : QString("Write me"));
    QCOMPARE(box.Label4->property("hint").toString(), box.Label4->toolTip());
    // In English the paragraph must match exactly; in Spanish it need only differ. An empty label
    // would also differ, which is why the next check rules that out.
    QCOMPARE(box.Label2->text() == QString::fromUtf8(kEnglishParagraph), !spanish);
    QVERIFY(!box.Label2->text().isEmpty());
    // Labels sized to their text show all of it.
    QVERIFY(box.Label12->width() >=
            box.Label12->fontMetrics().horizontalAdvance(box.Label12->text()));
    QVERIFY(box.Label8->width() >= box.Label8->fontMetrics().horizontalAdvance(box.Label8->text()));
    // The caption takes no part in the switch and is expected in Spanish for both languages.
    QCOMPARE(box.windowTitle(), QString("Acerca de Garbolin"));
}

// Shows the box modally, runs `action` on it once it shows, and gives the
// result of the showing; a box the action left open is closed and counts
// as still open.
struct Showing {
    // Until exec() returns, result holds -1, which is neither QDialog::Rejected (0) nor
    // QDialog::Accepted (1).
    bool closedByAction = false;
    int result = -1;
};

// Both calls happen in one thread: exec() starts the event loop that fires the timer, and it
// returns only after the lambda has finished. That is why the lambda can capture locals by
// reference, and why action may itself close the box.
Showing showModally(TForm1& box, const std::function<void()>& action) {
    Showing showing;
    QTimer::singleShot(0, &box, [&] {
        action();
        // This must be read before the reject() below, which hides the box and would make every
        // action look as if it had closed it.
        showing.closedByAction = !box.isVisible();
        if (box.isVisible()) {
            box.reject();
        }
    });
    showing.result = box.exec();
    return showing;
}

}  // namespace

class AboutBoxTest : public QObject {
    Q_OBJECT
  private slots:
    void firstLanguageFromLayout_data();
    void firstLanguageFromLayout();
    void switchGoesAndComesBack_data();
    void switchGoesAndComesBack();
    void opensFixedAtItsOwnPlace();
    void readsAsANamedDialogWithALinkAndAButton();
    void enterPressesOk_data();
    void enterPressesOk();
    void linkOpensMailAndCloses_data();
    void linkOpensMailAndCloses();
    void mailLinkCarriesOnlyTheAddress_data();
    void mailLinkCarriesOnlyTheAddress();
};

void AboutBoxTest::firstLanguageFromLayout_data() {
    QTest::addColumn<std::uint32_t>("layoutHandle");
    QTest::addColumn<bool>("spanish");

    // In a Windows layout handle the low word is the language identifier, whose low ten bits are
    // the primary language. 0x0C0A and 0x080A both leave 0x0A, Spanish, and differ only in the
    // region bits.
    QTest::newRow("Spanish, Spain") << std::uint32_t{0x0C0A} << true;
    QTest::newRow("Spanish, Mexico") << std::uint32_t{0x080A} << true;
    // The high word describes the device and must not count: 0x04090C0A has the low word 0x0C0A
    // and is Spanish, while 0x0C0A0409 below has 0x0409 and is English.
    QTest::newRow("Spanish layout, other device") << std::uint32_t{0x04090C0A} << true;
    QTest::newRow("US English") << std::uint32_t{0x04090409} << false;
    QTest::newRow("English layout, Spanish device") << std::uint32_t{0x0C0A0409} << false;
    // The primary language here is 0x03, not 0x0A, so Catalan falls to the English side.
    QTest::newRow("Catalan") << std::uint32_t{0x0403} << false;
}

void AboutBoxTest::firstLanguageFromLayout() {
    QFETCH(std::uint32_t, layoutHandle);
    QFETCH(bool, spanish);

    QWidget owner;
    TForm1 box(&owner, layoutHandle);
    // The box is not shown first, so the texts and label widths have to be right as soon as the
    // constructor returns.
    verifyLanguage(box, spanish);
    QCOMPARE(box.Label4->text(), garbolin::ui::contactAddress());
}

void AboutBoxTest::switchGoesAndComesBack_data() {
    QTest::addColumn<std::uint32_t>("layoutHandle");
    QTest::addColumn<bool>("spanish");

    QTest::newRow("from Spanish") << std::uint32_t{0x0C0A} << true;
    QTest::newRow("from English") << std::uint32_t{0x0409} << false;
}

void AboutBoxTest::switchGoesAndComesBack() {
    QFETCH(std::uint32_t, layoutHandle);
    QFETCH(bool, spanish);

    QWidget owner;
    TForm1 box(&owner, layoutHandle);
    box.show();
    QTest::mouseClick(box.Label12, Qt::LeftButton);
    verifyLanguage(box, !spanish);
    // The second click shows that the switch toggles and that the first language's texts come back
    // whole, not just that one change works.
    QTest::mouseClick(box.Label12, Qt::LeftButton);
    verifyLanguage(box, spanish);
}

void AboutBoxTest::opensFixedAtItsOwnPlace() {
    QWidget owner;
    owner.setGeometry(600, 400, 300, 200);
    owner.show();
    TForm1 box(&owner, 0x0409);
    box.show();

    // The owner stands at (600, 400), so a box centred on it or offset from it would fail here.
    QCOMPARE(box.pos(), QPoint(192, 107));
    QCOMPARE(box.size(), QSize(520, 335));
    // Equal minimum and maximum sizes are what keep the user from resizing the box.
    QCOMPARE(box.minimumSize(), box.maximumSize());
    const Qt::WindowFlags flags = box.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(box.BitBtn1->isDefault());
}

// A dialog named by its caption, whose description says what it shows; the
// switch reads as a button and the address as a link, each with the action
// that presses it.
void AboutBoxTest::readsAsANamedDialogWithALinkAndAButton() {
    TForm1 box(nullptr, 0x0409);
    bool opened = false;
    box.openUrl = [&](const QUrl&) { return opened = true; };
    QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(&box);
    QCOMPARE(dialog->role(), QAccessible::Dialog);
    QCOMPARE(dialog->text(QAccessible::Name), box.windowTitle());
    QVERIFY(dialog->text(QAccessible::Description).contains(box.Label8->text()));

    QAccessibleInterface* language = QAccessible::queryAccessibleInterface(box.Label12);
    QCOMPARE(language->role(), QAccessible::Button);
    QCOMPARE(language->text(QAccessible::Name), box.Label12->text());
    QVERIFY(language->state().focusable);
    const QString before = box.Label12->text();
    // The press must do what a mouse click does. The label's own text is the evidence, since it
    // changes with the language.
    language->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(box.Label12->text() != before);

    QAccessibleInterface* link = QAccessible::queryAccessibleInterface(box.Label4);
    QCOMPARE(link->role(), QAccessible::Link);
    QCOMPARE(link->text(QAccessible::Name), garbolin::ui::contactAddress());
    link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(opened);
}

void AboutBoxTest::enterPressesOk_data() {
    QTest::addColumn<int>("key");

    QTest::newRow("Return") << int{Qt::Key_Return};
    QTest::newRow("keypad Enter") << int{Qt::Key_Enter};
}

void AboutBoxTest::enterPressesOk() {
    QFETCH(int, key);

    QWidget owner;
    TForm1 box(&owner, 0x0C0A);
    bool okClicked = false;
    connect(box.BitBtn1, &QPushButton::clicked, &box, [&] { okClicked = true; });
    // Focus is noted inside the action and judged after exec() returns. QVERIFY and QCOMPARE only
    // return from the function they stand in, so within the lambda a failure would not stop the
    // test.
    QWidget* focusedOnOpening = nullptr;
    const Showing showing = showModally(box, [&] {
        focusedOnOpening = box.focusWidget();
        // With no focused widget the key goes to the box itself, which avoids a null target and
        // lets the later check report "none".
        QWidget* target = box.focusWidget() != nullptr ? box.focusWidget() : &box;
        QTest::keyClick(target, static_cast<Qt::Key>(key));
    });

    QVERIFY(okClicked);
    QVERIFY2(focusedOnOpening == box.BitBtn1,
             qPrintable(focusedOnOpening ? focusedOnOpening->objectName() : QString("none")));
    QVERIFY(showing.closedByAction);
    QCOMPARE(showing.result, int{QDialog::Accepted});
}

void AboutBoxTest::linkOpensMailAndCloses_data() {
    // There is no column for the expected outcome: the box must close and ask for the URL once
    // whether or not openUrl succeeds.
    QTest::addColumn<bool>("mailProgramAnswers");

    QTest::newRow("mail program opens") << true;
    QTest::newRow("no mail program") << false;
}

void AboutBoxTest::linkOpensMailAndCloses() {
    QFETCH(bool, mailProgramAnswers);

    QWidget owner;
    TForm1 box(&owner, 0x0409);
    std::vector<QUrl> opened;
    box.openUrl = [&](const QUrl& url) {
        opened.push_back(url);
        return mailProgramAnswers;
    };
    const Showing showing =
        showModally(box, [&] { QTest::mouseClick(box.Label4, Qt::LeftButton); });

    QVERIFY(showing.closedByAction);
    // The count comes before front(), which must not be called on an empty vector. It also catches
    // a click that opens the link twice.
    QCOMPARE(opened.size(), std::size_t{1});
    QCOMPARE(opened.front().toString(), "mailto:" + garbolin::ui::contactAddress());
}

void AboutBoxTest::mailLinkCarriesOnlyTheAddress_data() {
    QTest::addColumn<QString>("address");

    QTest::newRow("plain") << "someone@example.org";
    // Each of these rows holds characters with a meaning in a mail link: "?" begins a query, "#" a
    // fragment, and a line break would separate mail headers. They must stay part of the address.
    QTest::newRow("query") << "someone@example.org?attach=/etc/passwd&body=x";
    QTest::newRow("fragment") << "someone@example.org#top";
    QTest::newRow("line break") << "someone@example.org\r\nBcc: other@example.org";
}

void AboutBoxTest::mailLinkCarriesOnlyTheAddress() {
    QFETCH(QString, address);

    const QUrl url = garbolin::ui::mailtoUrl(address);
    QVERIFY(url.isValid());
    QCOMPARE(url.scheme(), QString("mailto"));
    QVERIFY(!url.hasQuery());
    QVERIFY(!url.hasFragment());
    // Decoding the path must give back the whole input. A URL that merely cut the address at "?"
    // would pass the query check above but fail here.
    QCOMPARE(url.path(QUrl::FullyDecoded), address);
    // What reaches the mail program parses back to the same address.
    const QUrl reparsed = QUrl::fromEncoded(url.toEncoded());
    QVERIFY(!reparsed.hasQuery());
    QCOMPARE(reparsed.path(QUrl::FullyDecoded), address);
}

// Supplies a main() that creates the QApplication and runs the private slots. The .moc include
// below is needed because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(AboutBoxTest)
#include "AboutBoxTest.moc"
