// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "UnidadAyuda.h"
#include "widgets/TLabel.h"

using garbolin::core::Bubble;
using garbolin::ui::TForm2;

// Checks where a help bubble, TForm2, appears, what it says and which clicks close it. Each test
// builds a MainWindow and calls runBubble, which queues a zero timer and then calls
// showHelpBubble. The timer fires while the modal bubble is up, copies its state into a Seen, runs
// the test's action and closes the bubble if it is still open. Tests judge the copy afterwards,
// because the form is expected to be gone by then. This declaration lets Bubble values travel
// through the test data columns.
Q_DECLARE_METATYPE(garbolin::core::Bubble)

namespace {

// What a test saw of a bubble while it was showing.
struct Seen {
    // Stays false when no bubble turned up among the main window's children. The other members
    // then keep their defaults, so tests check this one first.
    bool found = false;
    QRect frame;
    QRect closeMark;
    QRect textArea;
    QString text;
    QAccessible::Role spokenRole = QAccessible::NoRole;
    QString spokenName;
    QString closeTip;
    QString textTip;
    QString closeHint;
    QString textHint;
    bool modal = false;
    bool frameless = false;
    bool ownedByMainWindow = false;
    bool closedByAction = false;
};

// Stands in for the main window: frameless, so that its frame is exactly the
// geometry a test gives it, with the font list at its designed width.
class MainWindow : public QWidget {
  public:
    // The flags are set before show(), since changing them on a visible widget hides it. The
    // fontList member is already built when this body runs.
    explicit MainWindow(int left) {
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        setGeometry(left, 50, 657, 458);
        fontList.setGeometry(473, 16, 150, 22);
        show();
    }
    // A child of the window but owned as a member: it is destroyed before the QWidget base, and so
    // leaves the parent's child list before the parent deletes its children.
    QComboBox fontList{this};
};

// Runs one bubble operation; while the bubble shows, records it and runs
// `action` on it, and closes it if the action did not.
Seen runBubble(MainWindow& main, Bubble bubble, bool spanish,
               const std::function<void(TForm2&)>& action = {}) {
    Seen seen;
    // The lambda writes to the local seen by reference, so this relies on showHelpBubble blocking
    // until the bubble closes.
    QTimer::singleShot(0, &main, [&] {
        // The search covers only descendants of main, so a bubble with another parent counts as
        // not found.
        auto* form = main.findChild<TForm2*>();
        if (form == nullptr) {
            // Closing whatever is modal ends its event loop, so the test fails on found instead of
            // hanging.
            if (auto* modal = QApplication::activeModalWidget()) {
                modal->close();
            }
            return;
        }
        seen.found = true;
        seen.frame = form->frameGeometry();
        seen.closeMark = form->Label2->geometry();
        seen.textArea = form->Label1->geometry();
        seen.text = form->Label1->text();
        // If the form has no accessible interface, spokenRole stays NoRole and the role check
        // fails without a null being followed.
        if (QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(form)) {
            seen.spokenRole = spoken->role();
            seen.spokenName = spoken->text(QAccessible::Name);
        }
        seen.closeTip = form->Label2->toolTip();
        seen.textTip = form->Label1->toolTip();
        seen.closeHint = form->Label2->property("hint").toString();
        seen.textHint = form->Label1->property("hint").toString();
        seen.modal = form->isModal() && form->isVisible();
        seen.frameless = form->windowFlags().testFlag(Qt::FramelessWindowHint);
        seen.ownedByMainWindow = form->parentWidget() == &main;
        // The default action is an empty std::function, which tests false; calling it would throw.
        if (action) {
            action(*form);
        }
        // Taken before the fallback close below, so it tells a bubble the action closed from one
        // that runBubble had to close.
        seen.closedByAction = !form->isVisible();
        if (form->isVisible()) {
            form->close();
        }
    });
    garbolin::ui::showHelpBubble(&main, &main.fontList, bubble, spanish);
    return seen;
}

}  // namespace

class HelpBubbleTest : public QObject {
    Q_OBJECT
  private slots:
    void placedFromTheMainWindow_data();
    void placedFromTheMainWindow();
    void textFollowsInterfaceLanguage_data();
    void textFollowsInterfaceLanguage();
    void closesOnClick_data();
    void closesOnClick();
};

void HelpBubbleTest::placedFromTheMainWindow_data() {
    QTest::addColumn<Bubble>("bubble");
    QTest::addColumn<int>("mainLeft");
    QTest::addColumn<QRect>("frame");

    // The main window's frame is (mainLeft, 50) and 657 wide.
    QTest::newRow("font list") << Bubble::FontList << 100 << QRect(457, 55, 200, 48);
    QTest::newRow("copy button") << Bubble::CopyButton << 100 << QRect(357, 120, 200, 48);
    QTest::newRow("keyboard language")
        << Bubble::KeyboardLanguage << 100 << QRect(307, 175, 400, 93);
    QTest::newRow("keyboard type") << Bubble::KeyboardType << 300 << QRect(657, 250, 270, 59);
    QTest::newRow("what is this, left 100")
        << Bubble::WhatIsThis << 100 << QRect(233, 150, 268, 79);
    // The main window moves 300 pixels to the right between these two rows, yet the expected frame
    // is the same: this bubble's place does not depend on the window's left edge.
    QTest::newRow("what is this, left 400")
        << Bubble::WhatIsThis << 400 << QRect(233, 150, 268, 79);
}

void HelpBubbleTest::placedFromTheMainWindow() {
    QFETCH(Bubble, bubble);
    QFETCH(int, mainLeft);
    QFETCH(QRect, frame);

    MainWindow main(mainLeft);
    const Seen seen = runBubble(main, bubble, true);

    QVERIFY(seen.found);
    QVERIFY(seen.ownedByMainWindow);
    QVERIFY(seen.modal);
    QVERIFY(seen.frameless);
    QCOMPARE(seen.frame, frame);
    // The 2-px border stays round the close mark's strip and the text.
    const QRect client(2, 2, frame.width() - 4, frame.height() - 4);
    QCOMPARE(seen.closeMark, QRect(client.left(), client.top(), client.width(), 16));
    QCOMPARE(seen.textArea,
             QRect(client.left(), client.top() + 16, client.width(), client.height() - 16));
    // A bubble merely hidden would still be a child here. It has to be destroyed, or the main
    // window would gather one for each use of help.
    QVERIFY(main.findChildren<TForm2*>().isEmpty());
}

void HelpBubbleTest::textFollowsInterfaceLanguage_data() {
    QTest::addColumn<Bubble>("bubble");
    QTest::addColumn<bool>("spanishUi");
    QTest::addColumn<QString>("text");

    QTest::newRow("copy, Spanish")
        << Bubble::CopyButton << true
        << QString::fromUtf8("Copia el carácter seleccionado al portapapeles.");
    QTest::newRow("copy, English") << Bubble::CopyButton << false << "Copy to Clipboard";
    QTest::newRow("font list, Spanish")
        << Bubble::FontList << true << "Despliega una lista con las fuentes instaladas. ";
    QTest::newRow("system language, English")
        << Bubble::SystemLanguage << false << "It shows the language from \"Regional \"Settings";
    QTest::newRow("what is this, English")
        << Bubble::WhatIsThis << false
        << "This grid is showing the set of characters from the selected font. \nPress any key, "
           "or combination.";
}

void HelpBubbleTest::textFollowsInterfaceLanguage() {
    QFETCH(Bubble, bubble);
    QFETCH(bool, spanishUi);
    QFETCH(QString, text);

    MainWindow main(100);
    const Seen seen = runBubble(main, bubble, spanishUi);

    QVERIFY(seen.found);
    QCOMPARE(seen.text, text);
    // Screen readers hear a dialog named by its text.
    QCOMPARE(seen.spokenRole, QAccessible::Dialog);
    // The name is the full text, including the line break in the "what is this" row.
    QCOMPARE(seen.spokenName, text);
    // The close mark's tooltip is the bubble's only one, in both languages;
    // the status bar takes the same hint from either part.
    QCOMPARE(seen.closeTip, QString("Cerrar"));
    // The text part carries the hint property but no tooltip, so the two must be set separately.
    QVERIFY(seen.textTip.isEmpty());
    QCOMPARE(seen.closeHint, QString("Cerrar"));
    QCOMPARE(seen.textHint, QString("Cerrar"));
}

void HelpBubbleTest::closesOnClick_data() {
    QTest::addColumn<bool>("onCloseMark");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("closes");

    QTest::newRow("left click on the text") << false << Qt::LeftButton << true;
    QTest::newRow("left click on the close mark") << true << Qt::LeftButton << true;
    // Here closedByAction must be false: the bubble survives the click and runBubble closes it
    // afterwards.
    QTest::newRow("right click on the text") << false << Qt::RightButton << false;
}

void HelpBubbleTest::closesOnClick() {
    QFETCH(bool, onCloseMark);
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, closes);

    MainWindow main(100);
    // The action runs inside runBubble, before it returns, so capturing the fetched values by
    // reference is sound.
    const Seen seen = runBubble(main, Bubble::KeyboardLanguage, true, [&](TForm2& form) {
        QTest::mouseClick(onCloseMark ? form.Label2 : form.Label1, button);
    });

    QVERIFY(seen.found);
    QCOMPARE(seen.closedByAction, closes);
    // Holds for the right click row too, where the bubble goes through the fallback close instead
    // of a click.
    QVERIFY(main.findChildren<TForm2*>().isEmpty());
}

QTEST_MAIN(HelpBubbleTest)
#include "HelpBubbleTest.moc"
