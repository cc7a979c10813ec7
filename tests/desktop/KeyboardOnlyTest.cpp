// SPDX-License-Identifier: GPL-3.0-or-later
// The window used from the keyboard alone, with every modifier pressed
// before the key it modifies, as a keyboard sends it: Ctrl+Tab and
// Ctrl+Shift+Tab go round every control, Shift+Tab goes back, Space and
// Enter press the focused button, Alt+Down, Alt+Up and F4 open the font
// list, F1, Shift+F10 and the Menu key open the focused control's help or
// menu, and the About box's switch and link work from the keyboard.

#include <QAbstractItemView>
#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "UiHarness.h"
#include "UnidadAbout.h"
#include "UnidadAyuda.h"
#include "core/AboutBox.h"
#include "core/HelpBubbles.h"
#include "widgets/TBitBtn.h"
#include "widgets/TComboBox.h"
#include "widgets/TLabel.h"
#include "widgets/TPopupMenu.h"
#include "widgets/TSpeedButton.h"
#include "widgets/TStatusBar.h"
#include "widgets/TStringGrid.h"

using garbolin::core::Bubble;
using garbolin::testing::Harness;
using garbolin::testing::KeyStroke;
using garbolin::testing::pressWithModifiers;
using garbolin::ui::TASCII;

Q_DECLARE_METATYPE(KeyStroke)
Q_DECLARE_METATYPE(Bubble)

namespace {

constexpr quint32 kTabKey = 0x09;
constexpr quint32 kF10Key = 0x79;
constexpr quint32 kCtrlKey = 0x11;
constexpr quint32 kShiftKey = 0x10;

const KeyStroke kCtrlTab{Qt::Key_Tab, Qt::ControlModifier, kTabKey, QStringLiteral("\t")};
const KeyStroke kCtrlShiftTab{Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, kTabKey,
                              QString()};
const KeyStroke kShiftTab{Qt::Key_Backtab, Qt::ShiftModifier, kTabKey, QString()};
const KeyStroke kShiftF10{Qt::Key_F10, Qt::ShiftModifier, kF10Key, QString()};
const KeyStroke kF1{Qt::Key_F1, Qt::NoModifier, 0x70, QString()};
const KeyStroke kSpace{Qt::Key_Space, Qt::NoModifier, 0x20, QStringLiteral(" ")};
const KeyStroke kEnter{Qt::Key_Return, Qt::NoModifier, 0x0D, QStringLiteral("\r")};

struct Shown : Harness {
    Shown() {
        window.show();
        window.activateWindow();
        window.StringGrid1->setFocus();
    }
};

QWidget* control(TASCII& window, const QString& name) {
    return window.findChild<QWidget*>(name);
}

// Runs `during` once a modal window has opened, then closes it; gives up
// after two seconds.
void whileModal(const std::function<void(QWidget&)>& during) {
    auto* poll = new QTimer(qApp);
    auto tries = std::make_shared<int>(200);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, tries, during] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr) {
            during(*modal);
            modal->close();
        }
        if (modal != nullptr || --*tries == 0) {
            poll->deleteLater();
            poll->stop();
        }
    });
    poll->start(10);
}

}  // namespace

class KeyboardOnlyTest : public QObject {
    Q_OBJECT
  private slots:
    // Round every control both ways, the ones the mouse reaches last;
    // the modifiers' own key-downs name the keys and move nothing.
    void ctrlTabGoesRoundEveryControl() {
        Shown h;
        QVERIFY(QTest::qWaitForWindowActive(&h.window));
        QSignalSpy keyDowns(&h.window, &TASCII::KeyDown);
        const int row = h.window.StringGrid1->Row();
        const QStringList forward = {"BitBtn1", "BitBtn2",      "ComboBox1",
                                     "Label1",  "Label6",       "SpeedButton2",
                                     "Label4",  "SpeedButton1", "StringGrid1"};
        for (const QString& next : forward) {
            pressWithModifiers(h.window, kCtrlTab);
            QCOMPARE(h.window.focusWidget()->objectName(), next);
        }
        for (qsizetype i = forward.size() - 2; i >= 0; --i) {
            pressWithModifiers(h.window, kCtrlShiftTab);
            QCOMPARE(h.window.focusWidget()->objectName(), forward[i]);
        }
        for (const QList<QVariant>& raised : keyDowns) {
            const uint key = raised.front().toUInt();
            QVERIFY2(key == kCtrlKey || key == kShiftKey, qPrintable(QString::number(key, 16)));
        }
        QCOMPARE(h.window.StringGrid1->Row(), row);

        // Tab alone still stays in the grid and types a tab.
        h.window.StringGrid1->setFocus();
        pressWithModifiers(h.window,
                           KeyStroke{Qt::Key_Tab, Qt::NoModifier, kTabKey, QStringLiteral("\t")});
        QCOMPARE(h.window.focusWidget(), h.window.StringGrid1);
        QCOMPARE(h.window.StringGrid1->Row(), 10);
    }

    void shiftTabGoesBack_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::newRow("Copy to Exit") << "BitBtn2"
                                      << "BitBtn1";
        QTest::newRow("font list to Copy") << "ComboBox1"
                                           << "BitBtn2";
        QTest::newRow("About to the keyboard type") << "SpeedButton1"
                                                    << "Label4";
    }
    void shiftTabGoesBack() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        Shown h;
        QVERIFY(QTest::qWaitForWindowActive(&h.window));
        control(h.window, from)->setFocus();
        QSignalSpy clicks(h.window.StringGrid1, &garbolin::ui::TStringGrid::Click);
        pressWithModifiers(h.window, kShiftTab);
        QCOMPARE(h.window.focusWidget()->objectName(), to);
        QCOMPARE(clicks.count(), 0);  // the current cell stays
        QCOMPARE(h.window.StringGrid1->Row(), 1);
    }

    void fontListOpensFromTheKeyboard_data() {
        QTest::addColumn<KeyStroke>("stroke");
        QTest::newRow("Alt+Down") << KeyStroke{Qt::Key_Down, Qt::AltModifier, 0x28, QString()};
        QTest::newRow("Alt+Up") << KeyStroke{Qt::Key_Up, Qt::AltModifier, 0x26, QString()};
        QTest::newRow("F4") << KeyStroke{Qt::Key_F4, Qt::NoModifier, 0x73, QString()};
    }
    void fontListOpensFromTheKeyboard() {
        QFETCH(KeyStroke, stroke);
        Shown h;
        QVERIFY(QTest::qWaitForWindowActive(&h.window));
        h.window.ComboBox1->setFocus();
        pressWithModifiers(h.window, stroke);
        QTRY_VERIFY(h.window.ComboBox1->view()->isVisible());
        h.window.ComboBox1->hidePopup();
        QCOMPARE(h.window.focusWidget(), h.window.ComboBox1);
        QCOMPARE(h.window.StringGrid1->Row(), 1);
    }

    // The font list's own keys choose a font (which, as any choice of a
    // font, takes the focus to the grid) and type nothing.
    void fontListChoosesByItsArrowKeys() {
        Shown h;
        QVERIFY(QTest::qWaitForWindowActive(&h.window));
        h.window.ComboBox1->setFocus();
        h.window.ComboBox1->setItemIndex(0);
        pressWithModifiers(h.window, KeyStroke{Qt::Key_Down, Qt::NoModifier, 0x28, QString()});
        QCOMPARE(h.window.ComboBox1->ItemIndex(), 1);
        QCOMPARE(h.window.StringGrid1->Row(), 1);
    }

    void spaceAndEnterPressTheFocusedButton_data() {
        QTest::addColumn<KeyStroke>("stroke");
        QTest::newRow("Space") << kSpace;
        QTest::newRow("Enter") << kEnter;
    }
    void spaceAndEnterPressTheFocusedButton() {
        QFETCH(KeyStroke, stroke);
        Shown h;
        QVERIFY(QTest::qWaitForWindowActive(&h.window));
        h.window.BitBtn2->setFocus();
        QSignalSpy copied(h.window.BitBtn2, &QAbstractButton::clicked);
        pressWithModifiers(h.window, stroke);
        QCOMPARE(copied.count(), 1);
        QCOMPARE(h.window.focusWidget(), h.window.BitBtn2);
        QCOMPARE(h.window.StringGrid1->Row(), 1);

        // About opens its box the same way.
        h.window.SpeedButton1->setFocus();
        QString opened;
        whileModal([&](QWidget& modal) { opened = modal.windowTitle(); });
        pressWithModifiers(h.window, stroke);
        QCOMPARE(opened, QString::fromUtf8(garbolin::core::kAboutCaption.data(),
                                           garbolin::core::kAboutCaption.size()));
    }

    // F1, Shift+F10 and the Menu key open the help bubble of the focused
    // control (Change's through its empty menu); the focus comes back.
    void helpKeysOpenTheFocusedControlsBubble_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Bubble>("bubble");
        QTest::addColumn<QString>("how");
        const struct {
            const char* name;
            Bubble bubble;
        } controls[] = {
            {"ComboBox1", Bubble::FontList},          {"BitBtn2", Bubble::CopyButton},
            {"Label1", Bubble::SystemLanguage},       {"Label6", Bubble::KeyboardLanguage},
            {"SpeedButton2", Bubble::SettingsButton}, {"Label4", Bubble::KeyboardType}};
        for (const auto& c : controls) {
            for (const char* how : {"F1", "Shift+F10", "Menu"}) {
                QTest::addRow("%s by %s", c.name, how) << c.name << c.bubble << how;
            }
        }
    }
    void helpKeysOpenTheFocusedControlsBubble() {
        QFETCH(QString, name);
        QFETCH(Bubble, bubble);
        QFETCH(QString, how);
        Shown h;
        QVERIFY(QTest::qWaitForWindowActive(&h.window));
        QWidget* focused = control(h.window, name);
        focused->setFocus();
        QString shown;
        whileModal([&](QWidget& modal) {
            if (auto* form = qobject_cast<garbolin::ui::TForm2*>(&modal)) {
                shown = form->Label1->text();
            }
        });
        if (how == "F1") {
            pressWithModifiers(h.window, kF1);
        } else if (how == "Shift+F10") {
            pressWithModifiers(h.window, kShiftF10);
        } else {
            // X11 asks for the menu before the Menu key's own press arrives.
            QContextMenuEvent request(QContextMenuEvent::Keyboard, focused->rect().center(),
                                      focused->mapToGlobal(focused->rect().center()));
            QCoreApplication::sendEvent(focused, &request);
            pressWithModifiers(h.window, KeyStroke{Qt::Key_Menu, Qt::NoModifier, 0x5D, QString()});
        }
        const std::string_view expected = garbolin::core::bubbleText(bubble, false);
        QCOMPARE(shown,
                 QString::fromUtf8(expected.data(), static_cast<qsizetype>(expected.size())));
        QCOMPARE(h.window.focusWidget(), focused);
        QCOMPARE(h.window.StringGrid1->Row(), 1);
    }

    // The grid's menu opens at the current cell after the key-down, on its
    // first item; F10 alone opens nothing.
    void shiftF10OpensTheGridsMenuOnItsFirstItem() {
        Shown h;
        QVERIFY(QTest::qWaitForWindowActive(&h.window));
        h.window.StringGrid1->setRow(66);
        QString statusWhenShown;
        connect(h.window.PopupMenu2, &QMenu::aboutToShow, this,
                [&] { statusWhenShown = h.window.StatusBar1->SimpleText(); });
        pressWithModifiers(h.window, kShiftF10);
        QTRY_VERIFY(h.window.PopupMenu2->isVisible());
        QVERIFY2(statusWhenShown.contains(QStringLiteral("79")), qPrintable(statusWhenShown));
        QCOMPARE(h.window.PopupMenu2->activeAction(), h.window.PopupMenu2->actions().front());
        const QRect cell = h.window.StringGrid1->cellRect(h.window.StringGrid1->Col(), 66);
        const QPoint corner = h.window.PopupMenu2->geometry().topLeft();
        const QRect cellOnScreen(h.window.StringGrid1->viewport()->mapToGlobal(cell.topLeft()),
                                 cell.size());
        QVERIFY(cellOnScreen.adjusted(-4, -4, 4, 4).contains(corner));
        h.window.PopupMenu2->close();

        pressWithModifiers(h.window, KeyStroke{Qt::Key_F10, Qt::NoModifier, kF10Key, QString()});
        QTest::qWait(50);
        QVERIFY(!h.window.PopupMenu2->isVisible());
    }

    // The grid's menu hides the preview from the keyboard (an item
    // unavailable while it is hidden); the next current cell shows it again.
    void theGridsMenuHidesThePreview() {
        Shown h;
        QVERIFY(QTest::qWaitForWindowActive(&h.window));
        h.window.StringGrid1->setRow(66);
        QTRY_VERIFY(h.preview.isVisible());
        QAction* hide = nullptr;
        for (QAction* item : h.window.PopupMenu2->actions()) {
            if (item->text() == QStringLiteral("Hide preview")) {
                hide = item;
            }
        }
        QVERIFY(hide != nullptr);
        pressWithModifiers(h.window, kShiftF10);
        QTRY_VERIFY(h.window.PopupMenu2->isVisible());
        QVERIFY(hide->isEnabled());
        hide->trigger();
        h.window.PopupMenu2->close();
        QVERIFY(!h.preview.isVisible());
        pressWithModifiers(h.window, kShiftF10);
        QTRY_VERIFY(h.window.PopupMenu2->isVisible());
        QVERIFY(!hide->isEnabled());
        h.window.PopupMenu2->close();
        h.window.StringGrid1->setRow(67);
        QVERIFY(h.preview.isVisible());
        QVERIFY(h.window.StringGrid1->hasFocus());
    }

    // In the About box Tab goes from OK to the language switch and the mail
    // link; Space switches the language, Enter opens the link.
    void aboutBoxSwitchAndLinkWorkFromTheKeyboard() {
        garbolin::ui::TForm1 box(nullptr, 0x0409);
        QUrl opened;
        box.openUrl = [&](const QUrl& url) {
            opened = url;
            return true;
        };
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        box.activateWindow();
        box.BitBtn1->setFocus();
        const QString before = box.Label12->text();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), box.Label12);
        QTest::keyClick(box.Label12, Qt::Key_Space);
        QVERIFY(box.Label12->text() != before);
        QVERIFY(box.isVisible());
        QTest::keyClick(box.Label12, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), box.Label4);
        QTest::keyClick(box.Label4, Qt::Key_Return);
        QCOMPARE(opened.scheme(), QStringLiteral("mailto"));
        QVERIFY(!box.isVisible());
    }
};

QTEST_MAIN(KeyboardOnlyTest)
#include "KeyboardOnlyTest.moc"
