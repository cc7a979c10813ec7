// SPDX-License-Identifier: GPL-3.0-or-later
// The key texts of the control characters, typed through the X server: on
// layouts of Latin, Cyrillic, Greek and Hebrew letters, every text that the
// key column shows for codes 0 to 31 and DEL, pressed as a person reads it
// (the modifiers, then the named key), selects its own row.

#include <QProcess>
#include <QSignalSpy>
#include <QtTest>
#include <memory>
#include <optional>

#include "ToolkitDisplay.h"
#include "UnidadLetra.h"
#include "UnidadTabla.h"
#include "core/KeyColumn.h"
#include "platform/PlatformServices.h"
#include "widgets/TStringGrid.h"

// Last: Xlib's macros (KeyPress, None, ...) would rename the toolkit's.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace {

// The evdev key codes of the modifier keys, which every layout of the test
// keeps in their places: left Shift, left Ctrl, left Alt and right Alt
// (AltGr where the layout has one).
constexpr unsigned kShiftKey = 50;
constexpr unsigned kCtrlKey = 37;
constexpr unsigned kAltKey = 64;
constexpr unsigned kAltGrKey = 108;

// An X key code is the PC scan code of a key of the main block plus 8.
constexpr unsigned kKeycodeOfScanCode = 8;

struct ReadKeyText {
    std::vector<unsigned> modifiers;  // in the order the text names them
    QString keyName;
};

ReadKeyText read(QString text) {
    const std::pair<QString, unsigned> words[] = {
        {QStringLiteral("Mayús+ "), kShiftKey}, {QStringLiteral("Shift+ "), kShiftKey},
        {QStringLiteral("Ctrl+ "), kCtrlKey},   {QStringLiteral("AltGr+ "), kAltGrKey},
        {QStringLiteral("Alt+ "), kAltKey},
    };
    ReadKeyText parsed;
    for (bool found = true; found;) {
        found = false;
        for (const auto& [word, key] : words) {
            if (text.startsWith(word)) {
                parsed.modifiers.push_back(key);
                text.remove(0, word.size());
                found = true;
            }
        }
    }
    parsed.keyName = text;
    return parsed;
}

struct CloseDisplay {
    void operator()(Display* display) const { XCloseDisplay(display); }
};

class ControlKeysTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        display_.reset(XOpenDisplay(nullptr));
        QVERIFY(display_ != nullptr);
        int event = 0, error = 0, major = 0, minor = 0;
        QVERIFY(XTestQueryExtension(display_.get(), &event, &error, &major, &minor));
    }

    void cleanupTestCase() { setLayout(QStringLiteral("us")); }

    void everyTextSelectsItsRow_data() {
        QTest::addColumn<QString>("layout");
        for (const char* layout : {"es", "us", "fr", "ru", "gr", "il"}) {
            QTest::newRow(layout) << QString::fromLatin1(layout);
        }
    }

    void everyTextSelectsItsRow() {
        QFETCH(QString, layout);
        setLayout(layout);
        const auto services = garbolin::createPlatformServices(garbolin::ui::toolkitDisplay());
        garbolin::ui::TFormLetra preview;
        garbolin::ui::TASCII window(*services,
                                    [](QWidget*, const garbolin::ui::MessageBoxRequest& request) {
                                        return request.defaultButton;
                                    });
        ASCII = &window;
        FormLetra = &preview;
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        garbolin::ui::TStringGrid& grid = *window.StringGrid1;

        QStringList faults;
        QList<int> typed;
        for (int code = 0; code < 0x80; code = code == 0x1F ? 0x7F : code + 1) {
            const int row = code + 1;
            const QString text = grid.Cells(2, row);
            if (text.isEmpty()) {
                continue;
            }
            const ReadKeyText keys = read(text);
            const auto keycode = keycodeNamed(*services, keys.keyName);
            if (!keycode) {
                faults << QStringLiteral("%1 \"%2\": no key has the name").arg(code).arg(text);
                continue;
            }
            // Away from the row first, so that reaching it shows.
            grid.setCol(3);
            grid.setRow(200);
            press(keys.modifiers, *keycode);
            if (!QTest::qWaitFor([&] { return grid.Row() == row; }, 2000) || grid.Col() != 1) {
                faults << QStringLiteral("%1 \"%2\": selects row %3, column %4")
                              .arg(code)
                              .arg(text)
                              .arg(grid.Row())
                              .arg(grid.Col());
            }
            typed.append(code);
        }
        preview.hide();
        ASCII = nullptr;
        FormLetra = nullptr;
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
        // Backspace, Tab, Enter, Esc, and Ctrl with a letter, with Enter and
        // with Backspace: every layout has texts for them.
        for (int code = 1; code <= 0x1B; ++code) {
            QVERIFY2(typed.contains(code), qPrintable(QStringLiteral("no text for %1").arg(code)));
        }
        QVERIFY(typed.contains(0x7F));
    }

    // Keys whose character the column names no key for: Shift+Tab types
    // a tab as Tab does, after the grid has moved its cell; Ctrl+Pause is
    // Ctrl+Break, the Cancel key, and types ETX.
    void shiftTabAndCtrlBreakTypeTheirCharacters() {
        setLayout(QStringLiteral("us"));
        const auto services = garbolin::createPlatformServices(garbolin::ui::toolkitDisplay());
        garbolin::ui::TFormLetra preview;
        garbolin::ui::TASCII window(*services,
                                    [](QWidget*, const garbolin::ui::MessageBoxRequest& request) {
                                        return request.defaultButton;
                                    });
        ASCII = &window;
        FormLetra = &preview;
        QSignalSpy keyDowns(&window, &garbolin::ui::TASCII::KeyDown);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        garbolin::ui::TStringGrid& grid = *window.StringGrid1;
        constexpr unsigned kTabKey = 23;
        constexpr unsigned kPauseKey = 127;

        grid.setCol(3);
        grid.setRow(200);
        press({kShiftKey}, kTabKey);
        QTRY_COMPARE(grid.Row(), 0x09 + 1);
        QCOMPARE(grid.Col(), 1);

        keyDowns.clear();
        press({kCtrlKey}, kPauseKey);
        QTRY_COMPARE(grid.Row(), 0x03 + 1);
        QCOMPARE(keyDowns.last().at(0).toUInt(), 0x03U);  // "Control+Break"
        preview.hide();
        ASCII = nullptr;
        FormLetra = nullptr;
    }

  private:
    static void setLayout(const QString& layout) {
        QProcess setxkbmap;
        setxkbmap.start(QStringLiteral("setxkbmap"), {layout});
        QVERIFY(setxkbmap.waitForFinished(10000));
        QCOMPARE(setxkbmap.exitCode(), 0);
        QTest::qWait(100);  // the toolkit reads the new keymap
    }

    // The key that carries a key name on the layout: the key of the virtual
    // key that the name is the name of. "Ctrl+ C" names the key of C on
    // every layout, also where that key reads otherwise.
    static std::optional<unsigned> keycodeNamed(const garbolin::SystemServices& services,
                                                const QString& name) {
        for (unsigned virtualKey = 1; virtualKey < 0xFF; ++virtualKey) {
            const unsigned scanCode = services.scanCodeOfVirtualKey(virtualKey);
            if (scanCode != 0 && scanCode < 0x80 &&
                QString::fromStdString(services.keyNameOfScanCode(scanCode)) == name) {
                return scanCode + kKeycodeOfScanCode;
            }
        }
        if (name == QStringLiteral("C")) {
            return services.scanCodeOfVirtualKey('C') + kKeycodeOfScanCode;
        }
        return std::nullopt;
    }

    void press(const std::vector<unsigned>& modifiers, unsigned keycode) {
        Display* display = display_.get();
        for (const unsigned modifier : modifiers) {
            XTestFakeKeyEvent(display, modifier, True, CurrentTime);
        }
        XTestFakeKeyEvent(display, keycode, True, CurrentTime);
        XTestFakeKeyEvent(display, keycode, False, CurrentTime);
        for (auto modifier = modifiers.rbegin(); modifier != modifiers.rend(); ++modifier) {
            XTestFakeKeyEvent(display, *modifier, False, CurrentTime);
        }
        XSync(display, False);
    }

    std::unique_ptr<Display, CloseDisplay> display_;
};

}  // namespace

QTEST_MAIN(ControlKeysTest)
#include "ControlKeysTest.moc"
