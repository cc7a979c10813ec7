// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on scripted services: start-up, texts, keys, clicks,
// hints, fonts, the preview and the copy commands.

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QCursor>
#include <QFile>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>
#include <stdexcept>

#include "OuterSize.h"
#include "TestPrinting.h"
#include "UiHarness.h"
#include "UnidadAbout.h"
#include "UnidadAyuda.h"
#include "keys/KeyTranslator.h"
#include "keys/WindowsKeyMessages.h"
#include "widgets/StandInFonts.h"
#include "widgets/TBitBtn.h"
#include "widgets/TComboBox.h"
#include "widgets/THintTracker.h"
#include "widgets/TLabel.h"
#include "widgets/TPanel.h"
#include "widgets/TSpeedButton.h"
#include "widgets/TStatusBar.h"
#include "widgets/TStringGrid.h"

using garbolin::FontFamily;
using garbolin::kTrueTypeFontType;
using garbolin::testing::FakeServices;
using garbolin::testing::Harness;
using garbolin::testing::KeyStroke;
using garbolin::testing::press;
using garbolin::testing::spanishFake;
using garbolin::ui::PendingKeyPresses;
using garbolin::ui::TASCII;
using garbolin::ui::WindowsKeyMessages;

// QVariant can carry a KeyStroke between a data function and its test only once the type is
// declared here. The macro specialises a Qt template, so it has to stand at global scope, before
// the first use.
Q_DECLARE_METATYPE(KeyStroke)

namespace {

// Records, in order, which kind of question the window asks the system
// (repeats of the same kind collapse into one).
class RecordingFake : public FakeServices {
  public:
    // Takes over a prepared fake by value, so the answers scripted in it stay in force while the
    // overrides below add their notes.
    explicit RecordingFake(FakeServices base) : FakeServices(std::move(base)) {}
    // Mutable because the queries that append to it are const in the base class.
    mutable std::vector<std::string> calls;

    std::uint16_t systemDefaultLanguageId() const override {
        note("system language");
        return FakeServices::systemDefaultLanguageId();
    }
    std::uint32_t keyboardLayout() const override {
        note("layout");
        return FakeServices::keyboardLayout();
    }
    std::optional<std::string> keyboardLayoutName() const override {
        note("layout name");
        return FakeServices::keyboardLayoutName();
    }
    bool keyboardSettingsAvailable() const override {
        note("settings");
        return FakeServices::keyboardSettingsAvailable();
    }
    std::vector<FontFamily> fontFamilies() const override {
        note("fonts");
        return FakeServices::fontFamilies();
    }
    std::int16_t vkKeyScan(std::uint8_t c) const override {
        note("key scan");
        return FakeServices::vkKeyScan(c);
    }
    int keyboardType(int index) const override {
        note("keyboard type");
        return FakeServices::keyboardType(index);
    }

  private:
    // Compares with the last note alone: a kind that comes back after a different one is noted
    // again. This is why "layout" can stand twice in an expected list, once on each side of
    // "layout name".
    void note(const char* what) const {
        if (calls.empty() || calls.back() != what) {
            calls.emplace_back(what);
        }
    }
};

// The text a control shows, or its hint.
QString textOf(const TASCII& window, const QString& name, bool hint) {
    // findChild searches below an object and never returns the object itself, so the window's own
    // name needs this separate case.
    const QObject* object = name == QLatin1String("TASCII") ? static_cast<const QObject*>(&window)
                                                            : window.findChild<QObject*>(name);
    // Returns a text no control is expected to have, so that a misspelt name fails the comparison
    // with a readable message instead of passing for an empty text.
    if (object == nullptr) {
        return QStringLiteral("<no control %1>").arg(name);
    }
    // Read as a property before the casts below, so it works for widgets and actions alike. An
    // object without that property gives an empty string.
    if (hint) {
        return object->property("hint").toString();
    }
    // Must come before the window test: a QMenu is a popup and therefore also a window, so the
    // next branch would return its window title instead of its menu title.
    if (auto* menu = qobject_cast<const QMenu*>(object)) {
        return menu->title();
    }
    // The isWindow condition matters, because labels and buttons are widgets too and have to fall
    // through to the branches that read their own text.
    if (auto* w = qobject_cast<const QWidget*>(object); w != nullptr && w->isWindow()) {
        return w->windowTitle();
    }
    if (auto* label = qobject_cast<const QLabel*>(object)) {
        return label->text();
    }
    if (auto* button = qobject_cast<const QAbstractButton*>(object)) {
        return button->text();
    }
    if (auto* action = qobject_cast<const QAction*>(object)) {
        return action->text();
    }
    return QStringLiteral("<no text>");
}

// Splits the copied text into its lines. Each copied line ends in CR LF, so "a\r\nb\r\n" splits
// into "a", "b" and an empty piece, and that last piece is dropped to make the count equal the
// number of copied rows. An empty clipboard gives an empty list.
QStringList clipboardLines() {
    QString text = QGuiApplication::clipboard()->text();
    QStringList lines = text.split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty()) {
        lines.removeLast();
    }
    return lines;
}

// A Spanish setup whose installed fonts are exactly these names, in the order given. The window
// does the sorting, so tests may pass them unsorted.
FakeServices withFonts(std::vector<std::string> names) {
    FakeServices fake = spanishFake();
    fake.fonts.clear();
    for (auto& name : names) {
        fake.fonts.push_back(FontFamily{std::move(name), kTrueTypeFontType});
    }
    return fake;
}

// The user picks an entry of the font list.
void choose(TASCII& window, int index) {
    // Setting the index from code does not emit activated, which Qt reserves for a choice made by
    // the user. The signal is therefore sent by hand, after the index, so that a slot reading the
    // current entry sees the new one.
    window.ComboBox1->setCurrentIndex(index);
    emit window.ComboBox1->activated(index);
}

}  // namespace

// QtTest runs the private slots in the order they are declared, and feeds the rows of a slot
// ending in _data to the slot of the same name without that ending. Throughout the tests the
// grid's row is the character code plus one, since row 0 holds the headings: "A", code 65, is in
// row 66.
class MainWindowTest : public QObject {
    Q_OBJECT
  private slots:
    // QtTest calls this before each test function and each data row. The marker text lets a test
    // tell a clipboard that was left alone from one that was written or emptied.
    void init() { QGuiApplication::clipboard()->setText(QStringLiteral("before")); }

    // The window's pictures are compiled in: showing it loads no image
    // plugin (each would bring its own libraries). First, before any other
    // test could load one.
    void startsWithoutImagePlugins() {
        Harness h;
        h.window.show();
        // Exposure means the window has really come up on the screen, so whatever showing it loads
        // is in the process by the time the map is read.
        QVERIFY(QTest::qWaitForWindowExposed(&h.window));
        // On Linux this file lists the files mapped into the running process, so a loaded plugin
        // appears with its path, which contains the plugin folder's name.
        QFile maps(QStringLiteral("/proc/self/maps"));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        QVERIFY(!maps.readAll().contains("imageformats/"));
    }

    void creationAsksTheSystemInOrder() {
        RecordingFake fake(spanishFake());
        // Built directly on the recorder instead of through the harness. The message handler
        // answers at once, so no dialog can hold up the test.
        TASCII window(fake, [](QWidget*, const auto&) { return QMessageBox::Ok; });
        // Each entry stands for a run of one or more equal questions. The check covers the order
        // of the constructor's steps, so moving one of them means changing this list too.
        const std::vector<std::string> expected = {"system language", "layout",       "layout name",
                                                   "layout",          "settings",     "fonts",
                                                   "key scan",        "keyboard type"};
        QCOMPARE(fake.calls, expected);
    }

    void layoutNameFailureIsShownBeforeTheLanguageIsApplied() {
        FakeServices fake;
        // Makes the query for the layout's name fail, which brings up a message while the
        // constructor is still running.
        fake.layoutNameSucceeds = false;
        QStringList seen;
        TASCII window(fake, [&seen](QWidget* owner, const garbolin::ui::MessageBoxRequest& r) {
            // The handler runs before the constructor has returned, so the window is reached
            // through the owner argument. The cast holds because the window passes itself as the
            // owner.
            auto* w = static_cast<TASCII*>(owner);
            seen << r.caption << r.text << w->Label1->text() << w->Label7->text()
                 << w->Label6->text();
            return QMessageBox::Ok;
        });
        // A snapshot taken while the message is up: the system language is already filled in, the
        // font heading still has its Spanish text, and Label6 still shows its own name because the
        // keyboard language has not been set.
        const QStringList expected = {"Garbolin", "Algo salió mal...", "English (United States)",
                                      "Fuente", "Label6"};
        QCOMPARE(seen, expected);
        QCOMPARE(window.Label7->text(), QStringLiteral("Font"));  // going on in English
    }

    void textsInBothLanguages_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("hint");
        QTest::addColumn<QString>("spanish");
        QTest::addColumn<QString>("english");
        // The tag gets " hint" appended, so a control that is checked for both its text and its
        // hint has two distinct row names. The texts go through fromUtf8 because many hold
        // accented letters.
        auto row = [](const char* name, bool hint, const char* es, const char* en) {
            QTest::addRow("%s%s", name, hint ? " hint" : "")
                << QString::fromUtf8(name) << hint << QString::fromUtf8(es)
                << QString::fromUtf8(en);
        };
        row("TASCII", false, "Garbolin", "Garbolin");
        row("Label9", false, "Garbolin", "Garbolin");
        row("Label7", false, "Fuente", "Font");
        row("BitBtn2", false, "Copiar", "Copy");
        row("Label2", false, "Idioma del Sistema:", "System language");
        row("Label5", false, "Idioma del Teclado:", "Keyboard language");
        row("SpeedButton2", false, "Cambiar", "Change");
        row("Label3", false, "Tipo de Teclado:", "Keyboard type");
        row("BitBtn1", false, "Salir", "Exit");
        row("SpeedButton1", false, "Acerca de ...", "About...");
        row("StringGrid1", true, "Presione una tecla", "Press any key");
        // Empty in Spanish on purpose of the check: the pointer test further down relies on this
        // label clearing the status bar in Spanish and filling it in English.
        row("Label7", true, "", "Installed fonts");
        row("ComboBox1", true, "Fuentes instaladas", "Installed fonts");
        row("BitBtn2", true, "Copia al Porta Papeles", "Copy to clipboard");
        row("SpeedButton2", true, "Abre Teclado del Panel de control", "Keyboard settings");
        row("BitBtn1", true, "Cierra esta ventana", "Good bye");
        row("SpeedButton1", true, "Hola", "Hello");
        row("Quesesto1", false, "¿Qué es esto?", "What is this?");
        row("Copiar1", false, "Copiar", "Copy");
        row("Seleccionartodo1", false, "Seleccionar", "Select");
        row("Sloimprimibles1", false, "Imprimibles", "Printables");
        row("Todas1", false, "Todo", "All");
        row("Teclasmuertas1", false, "Teclas muertas", "Dead keys");
        row("Teclasmuertas1", true,
            "Muestra con qué tecla muerta se escriben los caracteres sin tecla propia",
            "Shows the dead key that types each character without a key of its own");
        row("Copiarcaracter1", false, "Copiar carácter", "Copy character");
        row("Copiarcaracter1", true,
            "Copia solo los caracteres de las filas seleccionadas, sin tabuladores ni saltos de "
            "línea",
            "Copies only the characters of the selected rows, without tabs or line breaks");
        row("Label1", false, "Spanish (Spain)", "English (United States)");
        row("Label6", false, "Spanish (Spain)", "English (United States)");
        row("Label4", false, "Teclado IBM® extendido (101 ó 102 teclas). 12 teclas de función.",
            "IBM enhanced (101- or 102-key) keyboard. 12 function keys.");
    }
    void textsInBothLanguages() {
        QFETCH(QString, control);
        QFETCH(bool, hint);
        QFETCH(QString, spanish);
        QFETCH(QString, english);
        // The harness made without arguments is the English setup, and spanishFake gives the
        // Spanish one. The two checks that follow make sure the pair really differs before any
        // text is compared.
        Harness es(spanishFake());
        Harness en;
        QVERIFY(es.window.SpanishUi);
        QVERIFY(!en.window.SpanishUi);
        QCOMPARE(textOf(es.window, control, hint), spanish);
        QCOMPARE(textOf(en.window, control, hint), english);

        // Made for one layout, and told another when first active (a
        // Wayland compositor tells the group to the focused window only):
        // the window is made again, in the other language.
        FakeServices toSpanish = spanishFake();
        // std::exchange returns the old handle while storing the new one. In one statement the
        // Spanish layout becomes the one reported at focus and the English one the layout the
        // window is created with.
        toSpanish.layoutAtFocus = std::exchange(toSpanish.layoutHandle, 0x04090409U);
        FakeServices toEnglish;
        toEnglish.layoutAtFocus = std::exchange(toEnglish.layoutHandle, 0x0C0A0C0AU);
        Harness laterSpanish(toSpanish);
        Harness laterEnglish(toEnglish);
        // The new layout must not show before the activation. Without this check a window that had
        // read it too early would pass the rest unnoticed.
        QVERIFY(!laterSpanish.window.SpanishUi);
        QVERIFY(laterEnglish.window.SpanishUi);
        for (Harness* h : {&laterSpanish, &laterEnglish}) {
            // Sent by hand, so the test depends neither on a window manager nor on the windows
            // being shown.
            QEvent activate(QEvent::WindowActivate);
            QApplication::sendEvent(&h->window, &activate);
        }
        QVERIFY(laterSpanish.window.SpanishUi);
        QVERIFY(!laterEnglish.window.SpanishUi);
        QCOMPARE(textOf(laterSpanish.window, control, hint), spanish);
        QCOMPARE(textOf(laterEnglish.window, control, hint), english);
    }

    // Told the layout only a moment after the first activation (XWayland
    // learns it once its window has the focus): asked again, for a second
    // at most, and the window made again for it.
    void layoutToldLateAfterActivation() {
        FakeServices lateSpanish = spanishFake();
        lateSpanish.layoutAtFocus = std::exchange(lateSpanish.layoutHandle, 0x04090409U);
        // The number of times asking again still gives the old layout. With 3 the new one has to
        // arrive within the second, while with 6 further down the window has to stop asking before
        // it comes.
        lateSpanish.unchangedRefreshes = 3;
        Harness late(lateSpanish);
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(&late.window, &activate);
        // Still English right after the activation, which proves that the change below comes from
        // a later question and not from the event itself.
        QVERIFY(!late.window.SpanishUi);
        // Keeps the event loop running while it checks, so the window's repeated questions can
        // happen, and goes on as soon as the condition holds.
        QTRY_VERIFY_WITH_TIMEOUT(late.window.SpanishUi, 1000);
        // Row 35 is code 34, the double quote, which the Spanish layout types with Shift and 2.
        // This shows that the table was filled again for the new layout, not just that the
        // language flag changed.
        QCOMPARE(late.window.StringGrid1->Cells(2, 35), QStringLiteral("Mayús+ 2"));

        FakeServices tooLate = spanishFake();
        tooLate.layoutAtFocus = std::exchange(tooLate.layoutHandle, 0x04090409U);
        tooLate.unchangedRefreshes = 6;
        Harness never(tooLate);
        QApplication::sendEvent(&never.window, &activate);
        // There is no change to wait for here, so the test lets the whole second pass, with 200 ms
        // to spare, and then looks whether anything happened.
        QTest::qWait(1200);
        QVERIFY(!never.window.SpanishUi);
    }

    // After "Seleccionar", then "Copiar carácter" ends the grid's menu;
    // off at start.
    void deadKeysItemEndsTheGridMenu() {
        Harness h(spanishFake());
        const QList<QAction*> items = h.window.PopupMenu2->actions();
        // Guards the indexing from the end below, which would run out of range on a shorter menu.
        QVERIFY(items.size() >= 3);
        QCOMPARE(items.last(), h.window.Copiarcaracter1);
        QCOMPARE(items[items.size() - 2], h.window.Teclasmuertas1);
        // A submenu appears in its parent's action list as its menuAction, so that is what has to
        // be compared.
        QCOMPARE(items[items.size() - 3], h.window.Seleccionartodo1->menuAction());
        QVERIFY(h.window.Teclasmuertas1->isCheckable());
        QVERIFY(!h.window.Teclasmuertas1->isChecked());
        QVERIFY(!h.window.deadKeySequencesShown());
        // Row 0xE1 + 1 is "á", which has no key of its own on this layout. Its key column is empty
        // until the sequences are turned on, and then names the dead key followed by the letter.
        QCOMPARE(h.window.StringGrid1->Cells(2, 0xE1 + 1), QString());
        // Called on the window rather than through the menu item, to check that the item's tick
        // follows the state.
        h.window.showDeadKeySequences(true);
        QVERIFY(h.window.Teclasmuertas1->isChecked());
        QCOMPARE(h.window.StringGrid1->Cells(2, 0xE1 + 1), QStringLiteral("´, A"));
    }

    void tableIsFilledAtStart() {
        Harness es(spanishFake());
        const auto* grid = es.window.StringGrid1;
        // One heading row and 256 codes, which is where the rule that a row is its code plus one
        // comes from.
        QCOMPARE(grid->RowCount(), 257);
        QCOMPARE(grid->ColCount(), 6);
        QCOMPARE(grid->Cells(0, 0), QStringLiteral("Alt + ..."));
        QCOMPARE(grid->Cells(2, 0), QStringLiteral("Teclas"));
        // Cells takes the column first and the row second. Row 66 holds code 65, written with four
        // digits after a space.
        QCOMPARE(grid->Cells(0, 66), QStringLiteral(" 0065"));
        QCOMPARE(grid->Cells(1, 66), QStringLiteral("A"));
        QCOMPARE(grid->Cells(2, 35), QStringLiteral("Mayús+ 2"));
        // A string holding the null character has length 1 and differs from an empty QString, so a
        // cell filled with an empty text would fail here.
        QCOMPARE(grid->Cells(1, 1), QString(QChar(0)));  // one character, not empty
        // Row 129 is code 128, which is the euro sign in the Windows code page, not the character
        // that Unicode has at 128.
        QCOMPARE(grid->Cells(1, 129), QStringLiteral("€"));
        // The last row is code 255, and its octal form is 377: 3 x 64 + 7 x 8 + 7 = 255.
        QCOMPARE(grid->Cells(5, 256), QStringLiteral("377"));
        // The rectangle is given as left, top, right, bottom. At the start it is the single cell
        // in column 0 of row 1, which later tests take as the sign that nothing was typed.
        QCOMPARE(grid->Selection(), (garbolin::core::GridRect{0, 1, 0, 1}));
        QCOMPARE(grid->font().family(),
                 garbolin::ui::installedFamily(garbolin::ui::kDesignedTableFamily));
        QCOMPARE(es.window.ComboBox1->Text(), QStringLiteral("Arial"));
        QCOMPARE(es.window.StatusBar1->SimpleText(), QString());
        Harness en;
        QCOMPARE(en.window.StringGrid1->Cells(2, 0), QStringLiteral("Key"));
    }

    void withoutArialTheFirstFontIsChosen() {
        // The names are out of order on purpose. The list sorts them without regard to case: a
        // plain comparison of codes would put "Zeta" before "beta", and then entry 1 would not be
        // "beta".
        Harness h(withFonts({"Zeta", "beta", "Alpha"}));
        QCOMPARE(h.window.ComboBox1->Text(), QStringLiteral("Alpha"));
        QCOMPARE(h.window.ComboBox1->itemText(1), QStringLiteral("beta"));
        // The grid has the dialog family in this run, whereas in tableIsFilledAtStart, where Arial
        // is in the list, it has the table family.
        QCOMPARE(h.window.StringGrid1->font().family(),
                 garbolin::ui::installedFamily(garbolin::ui::kDesignedDialogFamily));
    }

    // Every font the windows set names a family the toolkit has, so that
    // none makes it search the installed families for a name it lacks (the
    // application's own font is the desktop's).
    void everyFontNamesTheFamilyDrawn() {
        Harness h;
        garbolin::ui::TForm1 about(&h.window, 0x0409);
        garbolin::ui::TForm2 bubble(&h.window);
        // The element type is spelled out because the four pointers have different types, from
        // which the compiler could not deduce a common one.
        for (QWidget* window :
             std::initializer_list<QWidget*>{&h.window, &h.preview, &about, &bubble}) {
            QList<QWidget*> widgets = window->findChildren<QWidget*>();
            // findChildren leaves out the window it starts from, so the window is added to have
            // its own font checked as well.
            widgets.prepend(window);
            for (const QWidget* widget : widgets) {
                // Widgets that use the application's family are passed over, since that family is
                // the desktop's choice and may itself be replaced by another.
                if (widget->font().family() != QApplication::font().family()) {
                    // QFontInfo tells which family is really used after font matching. If it
                    // equals the family asked for, no substitute had to be found.
                    QCOMPARE(QFontInfo(widget->font()).family(), widget->font().family());
                }
            }
        }
    }

    void systemNamesShowAsPlainText() {
        FakeServices fake;
        // A QLabel left on its automatic text format would take this for rich text and show a bold
        // x without the tags.
        fake.localeNames[0x0409] = "<b>x</b>";
        fake.fonts.push_back(FontFamily{"<i>y</i>", kTrueTypeFontType});
        Harness h(std::move(fake));
        QCOMPARE(h.window.Label1->text(), QStringLiteral("<b>x</b>"));
        // Checks the format of each label in the window, not just the one whose text was set here,
        // so that a label added later is covered as well.
        for (const QLabel* label : h.window.findChildren<garbolin::ui::TLabel*>()) {
            QVERIFY2(label->textFormat() == Qt::PlainText, qPrintable(label->objectName()));
        }
        // findText gives -1 when there is no such entry, so an index of 0 or more means the name
        // is in the list with its angle brackets intact.
        QVERIFY(h.window.ComboBox1->findText(QStringLiteral("<i>y</i>")) >= 0);
    }

    void keyEvents_data() {
        QTest::addColumn<QList<KeyStroke>>("strokes");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("status");
        // The fields are the toolkit's key, the modifiers, the native virtual key code and the
        // typed text. A key that types nothing has an empty text.
        const KeyStroke shift{Qt::Key_Shift, Qt::ShiftModifier, 0x10, {}};
        const KeyStroke a{Qt::Key_A, Qt::NoModifier, 0x41, QStringLiteral("a")};
        // The key-down and the character are told apart: the status names the key, 2 with virtual
        // key 32 hex, while the row follows the character, code 34 in row 35. The leading "a" uses
        // up the request that the first printable key shows.
        QTest::newRow("shift then 2 types the double quote")
            << QList<KeyStroke>{a, shift, {Qt::Key_QuoteDbl, Qt::ShiftModifier, 0x32, "\""}} << 35
            << 1 << QStringLiteral("Tecla Virtual: [Hex] 32\t2");
        // Nothing is typed before this stroke, so the status shows the request instead of the
        // key's description. Several other rows begin with "a" just to get past this state.
        QTest::newRow("first printable key shows the press-a-key request")
            << QList<KeyStroke>{a} << 98 << 1 << QStringLiteral("Presione una tecla");
        // Code 13 selects row 14, and for a control character the status gives its name instead of
        // the virtual key.
        QTest::newRow("enter names its control character")
            << QList<KeyStroke>{a, {Qt::Key_Return, Qt::NoModifier, 0x0D, "\r"}} << 14 << 1
            << QStringLiteral("Carácter de Control:    CR (Carriage return)\tRetorno de carro");
        // Row 1, column 0 is the selection the window starts with, so it shows that no character
        // arrived although the key itself was described.
        QTest::newRow("a key held with Alt raises only the key-down")
            << QList<KeyStroke>{{Qt::Key_A, Qt::AltModifier, 0x41, "a"}} << 1 << 0
            << QStringLiteral("Tecla Virtual: [Hex] 41\tA");
        // The euro sign is code 128 in the code page, hence row 129. The Unicode value 0x20AC
        // would lie far outside the grid.
        QTest::newRow("AltGr types its character")
            << QList<KeyStroke>{a, {Qt::Key_E, Qt::GroupSwitchModifier, 0x45, "€"}} << 129 << 1
            << QStringLiteral("Tecla Virtual: [Hex] 45\tE");
        // On Windows AltGr is reported as Ctrl and Alt together, so this pair has to type its
        // character even though Alt alone, as in the row above for "a", does not.
        QTest::newRow("Ctrl+Alt stands for AltGr")
            << QList<KeyStroke>{a, {Qt::Key_2, Qt::ControlModifier | Qt::AltModifier, 0x32, "@"}}
            << 65 << 1 << QStringLiteral("Tecla Virtual: [Hex] 32\t2");
        QTest::newRow("a dead key alone raises only the key-down")
            << QList<KeyStroke>{{Qt::Key_Dead_Acute, Qt::NoModifier, 0xDE, {}}} << 1 << 0
            << QStringLiteral("Tecla Virtual: [Hex] DE\tDefinida por el fabricante");
        // The omega has no place among the 256 codes, so the selection stays where it was and the
        // key-down alone is reported.
        QTest::newRow("a character outside the code page selects nothing")
            << QList<KeyStroke>{{Qt::Key_unknown, Qt::NoModifier, 0xDB, "Ω"}} << 1 << 0
            << QStringLiteral("Tecla Virtual: [Hex] DB\tDefinida por el fabricante");
        // The upper bound: code 255 goes to row 256, the last of the 257. As it is the first
        // printable key of the run, the status again shows the request.
        QTest::newRow("code 255 selects the last row")
            << QList<KeyStroke>{{Qt::Key_ydiaeresis, Qt::NoModifier, 0xDC, "ÿ"}} << 256 << 1
            << QStringLiteral("Presione una tecla");
    }
    void keyEvents() {
        QFETCH(QList<KeyStroke>, strokes);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, status);
        // A new window for each data row, so the start selection and the request for a first key
        // are both fresh.
        Harness h(spanishFake());
        for (const KeyStroke& stroke : strokes) {
            press(h.window, stroke);
        }
        QCOMPARE(h.window.StringGrid1->Row(), row);
        QCOMPARE(h.window.StringGrid1->Col(), column);
        QCOMPARE(h.window.StatusBar1->SimpleText(), status);
    }

    void composedCharacterArrivesAsOneCharacterEvent() {
        Harness h(spanishFake());
        QInputMethodEvent composed;
        // Composed text reaches a widget as the commit string of an input method event, with no
        // key event that carries the character.
        composed.setCommitString(QStringLiteral("á"));
        QCoreApplication::sendEvent(h.window.focusWidget(), &composed);
        // Lets anything the window queued in answer to the event run before the selection is read.
        QCoreApplication::processEvents();
        QCOMPARE(h.window.StringGrid1->Row(), 0xE1 + 1);
        QCOMPARE(h.window.StringGrid1->Col(), 1);
    }

    // Presses the window system sent, told apart by what the toolkit then
    // delivers: "record S K" (a press of scan code S and keysym K, hex),
    // "override S", "press S", "release S", "commit T".
    void keptPressesRaiseTheirKeyDowns_data() {
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<QList<uint>>("keyDowns");
        QTest::addColumn<int>("row");
        // The toolkit sends no press for either key, just the composed text. The two kept presses
        // must be raised by the commit, in the order they were recorded, and "á" then selects row
        // 226.
        QTest::newRow("dead key and letter composed")
            << QStringList{"record 22 FE51", "release 22", "record 26 61", "commit á", "release 26"}
            << QList<uint>{0xDE, 0x41} << 0xE1 + 1;
        QTest::newRow("dead key held while the letter composes")
            << QStringList{"record 22 FE51", "record 26 61", "commit á", "release 26", "release 22"}
            << QList<uint>{0xDE, 0x41} << 0xE1 + 1;
        // No text is composed here: the arrival of the ordinary press for scan code 38 has to
        // raise the older dead key first and then its own key-down. "b" is code 98, so the row is
        // 99.
        QTest::newRow("a kept dead key before an ordinary key")
            << QStringList{"record 22 FE51", "record 38 62", "press 38 62", "release 38",
                           "release 22"}
            << QList<uint>{0xDE, 0x42} << 99;
        // The first press is preceded by a shortcut question and the second is not. Both give one
        // key-down, so the override must not use up or double the record.
        QTest::newRow("ordinary keys raise one key-down each")
            << QStringList{"record 26 61", "override 26", "press 26 61", "release 26",
                           "record 26 61", "press 26 61", "release 26"}
            << QList<uint>{0x41, 0x41} << 98;
        // After the question no press follows, as the shortcut has taken the key. The release has
        // to drop the record without raising it, and the selection stays on row 1.
        QTest::newRow("a key taken by a shortcut raises none")
            << QStringList{"record 26 61", "override 26", "release 26"} << QList<uint>{} << 1;
        // The commit raises all three kept keys in their recorded order and selects the row of
        // "á". The press for "b" comes later: it adds no fourth key-down, but still types its
        // character and moves the selection to row 99.
        QTest::newRow("a queued key raised with composed text is not raised again")
            << QStringList{"record 38 62", "record 22 FE51", "record 26 61",
                           "commit á",     "press 38 62",    "release 38"}
            << QList<uint>{0x42, 0xDE, 0x41} << 99;
    }
    void keptPressesRaiseTheirKeyDowns() {
        QFETCH(QStringList, script);
        QFETCH(QList<uint>, keyDowns);
        QFETCH(int, row);
        FakeServices fake = spanishFake();
        // Gives the virtual key for each keysym used in the scripts: the dead acute FE51 becomes
        // DE, "a" becomes 41 and "b" becomes 42. A script with another keysym needs its entry
        // here.
        fake.nativeKeys = {{0xFE51, 0xDE}, {0x61, 0x41}, {0x62, 0x42}};
        Harness h(std::move(fake));
        QSignalSpy spy(&h.window, &TASCII::KeyDown);
        for (const QString& line : script) {
            const garbolin::testing::KeyScriptStep step(line);
            const quint32 scan = step.hex(1);
            const quint32 sym = step.hex(2);
            // Looked up again for each step, because a typed character can move the focus while
            // the script runs.
            QWidget* target = h.window.focusWidget();
            if (step.verb() == "record") {
                // Adds a press to the window's own list of kept ones, as happens when the window
                // system reports it and before the toolkit delivers any event.
                h.window.pendingKeyPresses().record({scan, sym});
            } else if (step.verb() == "commit") {
                QInputMethodEvent composed;
                composed.setCommitString(step.text(1));
                QCoreApplication::sendEvent(target, &composed);
            } else {
                const QEvent::Type type = step.verb() == "override" ? QEvent::ShortcutOverride
                                          : step.verb() == "press"  ? QEvent::KeyPress
                                                                    : QEvent::KeyRelease;
                // The keysyms that the scripts press, 61 and 62, are equal to the character codes
                // of "a" and "b", so they can serve directly as the text. A step without a keysym
                // carries no text.
                const QString text = sym != 0 ? QString(QChar(sym)) : QString();
                QKeyEvent key(type, Qt::Key_unknown, Qt::NoModifier, scan, sym, 0, text);
                QCoreApplication::sendEvent(target, &key);
            }
            // Run after each step, so that what one step queues is done before the next one
            // arrives, as it would be with real typing.
            QCoreApplication::processEvents();
        }
        QList<uint> raised;
        for (const QList<QVariant>& arguments : spy) {
            // The first argument of the signal is the virtual key. Comparing the whole list checks
            // the number and the order of the key-downs as well as their values.
            raised.append(arguments.at(0).toUInt());
        }
        QCOMPARE(raised, keyDowns);
        QCOMPARE(h.window.StringGrid1->Row(), row);
    }

    // Windows' key messages as the event loop takes them, and the key
    // events the toolkit makes of them: "down S V" (a key-down message of
    // scan code S and virtual key V, hex), "sysdown S V" (with Alt),
    // "deadchar S", "press S V [T]" (a key event with native virtual key V
    // and text T), "alt" (the key events that follow carry Alt).
    void windowsKeyMessagesRaiseKeyDowns_data() {
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<QList<uint>>("keyDowns");
        QTest::addColumn<int>("row");
        // The toolkit makes no key event for a dead key, so its dead character message is the last
        // chance to raise the key-down.
        QTest::newRow("a dead key's key-down comes with its dead character")
            << QStringList{"down 28 DE", "deadchar 28"} << QList<uint>{0xDE} << 1;
        // DE is raised at the dead character and 41 at the press of the letter. The press carries
        // the composed "á", which selects row 226.
        QTest::newRow("dead key, then the letter it composes")
            << QStringList{"down 28 DE", "deadchar 28", "down 1E 41", "press 1E 41 á"}
            << QList<uint>{0xDE, 0x41} << 0xE1 + 1;
        // The press has the scan code of the dead key but a different virtual key, 27 instead of
        // DE. It must be matched to the key already raised, so it types its apostrophe, row 40,
        // and nothing more.
        QTest::newRow("a dead key's character after its key-down raises no second key-down")
            << QStringList{"down 28 DE", "deadchar 28", "press 28 27 '"} << QList<uint>{0xDE}
            << 0x27 + 1;
        QTest::newRow("an ordinary key raises one key-down")
            << QStringList{"down 1E 41", "press 1E 41 a"} << QList<uint>{0x41} << 0x61 + 1;
        // Alt and the two keypad digits raise one key-down each through their own messages. The
        // closing press brings "é" on Alt's scan code with no message before it, so it selects row
        // 234 without a fourth key-down.
        QTest::newRow("an Alt code's character raises no key-down of its own")
            << QStringList{"sysdown 38 12", "alt",         "press 38 12",
                           "sysdown 52 60", "press 52 60", "sysdown 4F 61",
                           "press 4F 61",   "noalt",       "press 38 E9 é"}
            << QList<uint>{0x12, 0x60, 0x61} << 0xE9 + 1;
    }
    void windowsKeyMessagesRaiseKeyDowns() {
        QFETCH(QStringList, script);
        QFETCH(QList<uint>, keyDowns);
        QFETCH(int, row);
        Harness h(spanishFake());
        PendingKeyPresses& pending = h.window.pendingKeyPresses();
        // Has to be set before the first event. The messages then account for all presses, so a
        // key event with no recorded message behind it, such as the one ending the Alt code,
        // raises no key-down.
        pending.setEveryPressRecorded();
        WindowsKeyMessages messages(pending);
        QSignalSpy spy(&h.window, &TASCII::KeyDown);
        // Kept outside the loop because "alt" applies to all the presses after it until "noalt".
        Qt::KeyboardModifiers modifiers = Qt::NoModifier;
        std::uint32_t time = 0;
        for (const QString& line : script) {
            const garbolin::testing::KeyScriptStep step(line);
            if (step.verb() == "alt" || step.verb() == "noalt") {
                modifiers = step.verb() == "alt" ? Qt::AltModifier : Qt::NoModifier;
                continue;
            }
            if (step.verb() == "press") {
                QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, modifiers, step.hex(1),
                              step.hex(2), 0, step.text(3));
                QCoreApplication::sendEvent(h.window.focusWidget(), &key);
            } else {
                const unsigned message = step.verb() == "down" ? WindowsKeyMessages::kKeyDown
                                         : step.verb() == "sysdown"
                                             ? WindowsKeyMessages::kSystemKeyDown
                                             : WindowsKeyMessages::kDeadChar;
                const std::uintptr_t wParam = step.hex(2);
                // Windows packs the scan code into bits 16 to 23 of this parameter and the repeat
                // count into the low 16 bits. Scan code 28 hex with one repeat gives 280001 hex.
                const auto lParam = static_cast<std::intptr_t>((step.hex(1) << 16) | 1);
                // Advanced once per step and not per copy: both copies carry the same time, which
                // marks them as one message, while two real presses of the same key differ.
                ++time;
                // The toolkit hands every message over twice.
                for (int copy = 0; copy < 2; ++copy) {
                    // Passes on whatever the message releases. The second copy must release
                    // nothing, or the list of key-downs compared at the end would hold repeats.
                    h.window.keyTranslator().raiseKeyDowns(
                        messages.message(message, wParam, lParam, time));
                }
            }
            QCoreApplication::processEvents();
        }
        QList<uint> raised;
        for (const QList<QVariant>& arguments : spy) {
            raised.append(arguments.at(0).toUInt());
        }
        QCOMPARE(raised, keyDowns);
        QCOMPARE(h.window.StringGrid1->Row(), row);
    }

    // A modifier's own press names the key and leaves the focus, so that
    // the key it modifies still reaches the font list; a key that types
    // moves the focus to the grid.
    void keyOnTheFontListMovesTheFocusToTheGrid() {
        // Shift is pressed alone first and must leave the focus where it is. The letter that
        // follows has to do both things at once: move the focus to the grid and select its own
        // row, 98, so it is not lost on the way.
        Harness h(spanishFake());
        h.window.ComboBox1->setFocus();
        QCOMPARE(h.window.focusWidget(), h.window.ComboBox1);
        press(h.window, {Qt::Key_Shift, Qt::ShiftModifier, 0x10, {}});
        QCOMPARE(h.window.focusWidget(), h.window.ComboBox1);
        QCOMPARE(h.window.StatusBar1->SimpleText(),
                 QStringLiteral("Tecla Virtual: [Hex] 10\tMayúscula"));
        press(h.window, {Qt::Key_A, Qt::NoModifier, 0x41, QStringLiteral("a")});
        QCOMPARE(h.window.focusWidget(), h.window.StringGrid1);
        QCOMPARE(h.window.StringGrid1->Row(), 'a' + 1);
    }

    // The value labels are reached by Tab once the window is shown, and
    // read the same after the focus has been on them as before.
    void valueLabelsDrawTheSameAfterTheFocus() {
        Harness h(spanishFake());
        h.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&h.window));
        for (QLabel* label : {h.window.Label1, h.window.Label6, h.window.Label4}) {
            QCOMPARE(label->focusPolicy(), Qt::TabFocus);
            // Compares pixels, so any trace the focus leaves behind, such as a frame or selected
            // text, makes the two pictures differ.
            const QImage before = label->grab().toImage();
            label->setFocus();
            QCoreApplication::processEvents();
            // The focus has to leave the label again before the second picture, since a difference
            // while it holds the focus is not what is tested.
            h.window.StringGrid1->setFocus();
            QCoreApplication::processEvents();
            QCOMPARE(label->grab().toImage(), before);
        }
    }

    void tabIsTheGridsOwnKey() {
        Harness h(spanishFake());
        const KeyStroke tab{Qt::Key_Tab, Qt::NoModifier, 0x09, "\t"};
        press(h.window, tab);  // the grid moves right, then the tab character selects row 10
        // The tab character is code 9, hence row 10.
        QCOMPARE(h.window.StringGrid1->Row(), 10);
        QCOMPARE(h.window.StringGrid1->Col(), 1);
        h.window.BitBtn1->setFocus();
        // Clears the description left by the first Tab, so that a key-down raised on the button
        // would show up as a new text.
        h.window.setStatusMessage(QString());
        press(h.window, tab);  // on a button Tab only moves the focus
        QCOMPARE(h.window.StatusBar1->SimpleText(), QString());
        QCOMPARE(h.window.StringGrid1->Row(), 10);
    }

    // Keys that a focused button uses up raise no key-down and type nothing;
    // the others reach the key preview, which moves the focus to the grid.
    void keysOnAFocusedButton_data() {
        // The button starts with the focus, and focusAfter names the control that has it in the
        // end. The keyDown flag tells whether the window's key preview saw the key.
        QTest::addColumn<KeyStroke>("stroke");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("focusAfter");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<bool>("keyDown");
        const auto none = Qt::NoModifier;
        QTest::newRow("Enter presses it")
            << KeyStroke{Qt::Key_Return, none, 0x0D, "\r"} << "BitBtn2"
            << "BitBtn2" << 1 << false;
        QTest::newRow("keypad Enter presses it")
            << KeyStroke{Qt::Key_Enter, Qt::KeypadModifier, 0x0D, "\r"} << "BitBtn2"
            << "BitBtn2" << 1 << false;
        // The arrow keys walk between the controls without clicking: BitBtn2 follows BitBtn1, and
        // the next row goes the same way back.
        QTest::newRow("Down moves to the next control")
            << KeyStroke{Qt::Key_Down, none, 0x28, {}} << "BitBtn1"
            << "BitBtn2" << 0 << false;
        QTest::newRow("Left moves to the previous control")
            << KeyStroke{Qt::Key_Left, none, 0x25, {}} << "BitBtn2"
            << "BitBtn1" << 0 << false;
        // From here on the modifier decides: with Ctrl, Alt or Shift the same keys are no longer
        // the button's, so they count as typing and send the focus to the grid.
        QTest::newRow("Ctrl+Enter is an ordinary key")
            << KeyStroke{Qt::Key_Return, Qt::ControlModifier, 0x0D, {}} << "BitBtn2"
            << "StringGrid1" << 0 << true;
        QTest::newRow("Alt+Down is an ordinary key")
            << KeyStroke{Qt::Key_Down, Qt::AltModifier, 0x28, {}} << "BitBtn2"
            << "StringGrid1" << 0 << true;
        QTest::newRow("a letter is an ordinary key")
            << KeyStroke{Qt::Key_A, none, 0x41, "a"} << "BitBtn2"
            << "StringGrid1" << 0 << true;
        QTest::newRow("Space presses it") << KeyStroke{Qt::Key_Space, none, 0x20, " "} << "BitBtn2"
                                          << "BitBtn2" << 1 << false;
        QTest::newRow("Shift+Space is an ordinary key")
            << KeyStroke{Qt::Key_Space, Qt::ShiftModifier, 0x20, " "} << "BitBtn2"
            << "StringGrid1" << 0 << true;
    }
    void keysOnAFocusedButton() {
        QFETCH(KeyStroke, stroke);
        QFETCH(QString, button);
        QFETCH(QString, focusAfter);
        QFETCH(int, clicks);
        QFETCH(bool, keyDown);
        Harness h(spanishFake());
        h.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&h.window));
        // The name comes from the data row. It is checked before use, so a wrong name fails here
        // instead of crashing on a null pointer.
        auto* focused = h.window.findChild<QAbstractButton*>(button);
        QVERIFY(focused != nullptr);
        focused->setFocus();
        // Both spies start after the focus has been set, so they count just what the one stroke
        // causes.
        QSignalSpy clicked(focused, &QAbstractButton::clicked);
        QSignalSpy keyDowns(&h.window, &TASCII::KeyDown);
        press(h.window, stroke);
        QCOMPARE(clicked.count(), clicks);
        // A button pressed by key goes down first and must be up again by now, or it would look
        // stuck.
        QVERIFY(!focused->isDown());
        QCOMPARE(keyDowns.count(), keyDown ? 1 : 0);
        QCOMPARE(h.window.focusWidget()->objectName(), focusAfter);
        if (!keyDown) {
            QCOMPARE(h.window.StringGrid1->Row(), 1);  // nothing typed
        }
        // A change of row can bring up the preview window as well, so both are hidden before the
        // harness goes.
        h.window.hide();
        h.preview.hide();
    }

    void clickEventsCountOnlyChanges() {
        Harness h(spanishFake());
        QSignalSpy clicks(h.window.StringGrid1, &garbolin::ui::TStringGrid::Click);
        const struct {
            uchar code;
            // Each change of column or row gives one Click. From column 0, row 1, "A" changes both
            // and gives 2, and a second "A" gives 0. "B" changes just the row, as do codes 0 and
            // 255, which select the first and last rows.
            int expected;
        } steps[] = {{'A', 2}, {'A', 0}, {'B', 1}, {0, 1}, {255, 1}};
        for (const auto& step : steps) {
            clicks.clear();
            // Emits the window's own signal directly, which leaves out the key translation and
            // tests the handling of the character alone.
            emit h.window.KeyPress(step.code);
            QCOMPARE(clicks.count(), step.expected);
        }
        QCOMPARE(h.window.StringGrid1->Row(), 256);
    }

    void hintUnderThePointerChangesTheStatusOnlyWhenItChanges() {
        Harness es(spanishFake());
        es.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&es.window));
        // takeHint is called by hand after each move, so the hint is read at a known moment and
        // the test needs no waiting.
        auto* tracker = es.window.hintTracker();
        auto status = [&] { return es.window.StatusBar1->SimpleText(); };

        QTest::mouseMove(es.window.StringGrid1);
        tracker->takeHint();
        QCOMPARE(status(), QStringLiteral("Presione una tecla"));
        // Imitates the description a key leaves in the status bar, which an unmoved pointer must
        // not overwrite.
        es.window.setStatusMessage(QStringLiteral("Tecla Virtual: [Hex] 41\tA"));
        tracker->takeHint();  // same hint: the key's description stays
        QCOMPARE(status(), QStringLiteral("Tecla Virtual: [Hex] 41\tA"));
        QTest::mouseMove(es.window.BitBtn1);
        tracker->takeHint();
        QCOMPARE(status(), QStringLiteral("Cierra esta ventana"));
        // This label has no hint in Spanish. The change from a hint to none counts as a change and
        // empties the status.
        QTest::mouseMove(es.window.Label7);
        tracker->takeHint();
        QCOMPARE(status(), QString());
        // The grid's hint is the same as at the start, but it has been away in between, so it is
        // shown again.
        QTest::mouseMove(es.window.StringGrid1);
        tracker->takeHint();
        QCOMPARE(status(), QStringLiteral("Presione una tecla"));
        es.window.hide();

        Harness en;
        en.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&en.window));
        QTest::mouseMove(en.window.Label7);
        en.window.hintTracker()->takeHint();
        QCOMPARE(en.window.StatusBar1->SimpleText(), QStringLiteral("Installed fonts"));
        // The pointer leaves the window: no control's hint is left.
        QEvent leave(QEvent::Leave);
        // Leaving a window means leaving each widget in the chain under the pointer, so the event
        // goes to the label and then to each parent up to the window.
        for (QWidget* w = en.window.Label7; w != nullptr; w = w->parentWidget()) {
            QApplication::sendEvent(w, &leave);
        }
        en.window.hintTracker()->takeHint();
        QCOMPARE(en.window.StatusBar1->SimpleText(), QString());
    }

    void fontRefusal_data() {
        QTest::addColumn<QStringList>("fonts");
        QTest::addColumn<QString>("refused");
        QTest::addColumn<QString>("selectedAfter");
        // The entry selected afterwards is the third of the list as it stood before the refused
        // one was taken out. Here the third of Arial, Arial Unicode MS, Courier, Zeta is Courier.
        QTest::newRow("second entry")
            << QStringList{"Arial", "Arial Unicode MS", "Courier", "Zeta"} << "Arial Unicode MS"
            << "Courier";
        QTest::newRow("first entry")
            << QStringList{"Arial Unicode MS", "B", "C", "D"} << "Arial Unicode MS"
            << "C";
        // The third entry is the refused one itself, so once it is removed nothing is selected and
        // the text is empty.
        QTest::newRow("third entry itself")
            << QStringList{"Aa", "Ab", "Arial Unicode MS", "Z"} << "Arial Unicode MS"
            << "";
        // Given unsorted: the list shows A, Aa, Ab, Arial Unicode MS, whose third entry is "Ab".
        QTest::newRow("after the third")
            << QStringList{"A", "Ab", "Aa", "Arial Unicode MS"} << "Arial Unicode MS"
            << "Ab";
    }
    void fontRefusal() {
        QFETCH(QStringList, fonts);
        QFETCH(QString, refused);
        QFETCH(QString, selectedAfter);
        std::vector<std::string> names;
        for (const QString& f : fonts) {
            names.push_back(f.toStdString());
        }
        // The caption of the warning differs between the languages by one comma, so both are run.
        // The second run changes the layout handle alone and keeps the same fonts.
        for (const bool spanish : {true, false}) {
            FakeServices fake = withFonts(names);
            if (!spanish) {
                fake.layoutHandle = 0x04090409;
            }
            Harness h(std::move(fake));
            // Remembered so that the end of the loop can show that a refused font never reaches
            // the sample.
            const QString sampleFamily = h.window.Label9->font().family();
            choose(h.window, h.window.ComboBox1->findText(refused));
            QCOMPARE(h.window.ComboBox1->Text(), selectedAfter);
            // The entry is gone from the list, not merely deselected, so it cannot be picked a
            // second time.
            QCOMPARE(h.window.ComboBox1->findText(refused), -1);
            QCOMPARE(h.window.ComboBox1->count(), fonts.size() - 1);
            QCOMPARE(h.shown.size(), std::size_t{1});
            QCOMPARE(h.shown[0].icon, QMessageBox::Warning);
            QCOMPARE(h.shown[0].caption,
                     spanish ? QStringLiteral("Oh oh...") : QStringLiteral("Oh, oh..."));
            QCOMPARE(h.window.Label9->font().family(), sampleFamily);
        }
    }

    void chosenFontReachesSampleAndPreview() {
        Harness h(withFonts({"Arial", "arial unicode ms", "DejaVu Sans"}));
        choose(h.window, 1);  // not the refused name: case counts
        QVERIFY(h.shown.empty());
        QCOMPARE(h.window.Label9->font().family(), QStringLiteral("arial unicode ms"));
        QCOMPARE(h.preview.Panel1->font().family(), QStringLiteral("arial unicode ms"));
        QCOMPARE(h.preview.Panel1->font().pointSize(), 72);
        // Choosing a font gives the focus back to the grid, so the next key typed goes there.
        QCOMPARE(h.window.focusWidget(), h.window.StringGrid1);
    }

    // A cell that fails to draw leaves the rest of the repaint going and is
    // reported once, after the repaint the font choice asked for.
    void failedRepaintIsReported_data() {
        QTest::addColumn<bool>("spanish");
        QTest::addColumn<bool>("fails");
        QTest::newRow("Spanish, failing") << true << true;
        QTest::newRow("English, failing") << false << true;
        QTest::newRow("drawn") << true << false;
    }
    void failedRepaintIsReported() {
        QFETCH(bool, spanish);
        QFETCH(bool, fails);
        FakeServices fake = spanish ? spanishFake() : FakeServices();
        // There is no Arial in this list, so the window starts on Alpha and picking entry 1 is a
        // real change to Beta.
        fake.fonts = {{"Alpha", kTrueTypeFontType}, {"Beta", kTrueTypeFontType}};
        Harness h(fake);
        h.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&h.window));
        int drawn = 0;
        // Set after the window has been exposed, so the count leaves out the first painting and
        // covers what the font choice causes.
        h.window.setCharacterDrawing([&](QPainter&, const QRect&, const QString&) {
            ++drawn;
            if (fails) {
                // Thrown for each cell, so the repaint meets many failures while the check below
                // allows a single message.
                throw std::runtime_error("no glyphs");
            }
        });
        choose(h.window, 1);
        // A count above 1 shows that the exception from the first cell did not stop the others
        // from being drawn.
        QVERIFY(drawn > 1);  // every cell in view was tried
        QCOMPARE(h.shown.size(), std::size_t{fails ? 1u : 0u});
        if (fails) {
            QCOMPARE(h.shown[0].text,
                     QString::fromUtf8(garbolin::core::kRepaintFailureMessage.pick(spanish)));
            QCOMPARE(h.shown[0].icon, QMessageBox::NoIcon);
        }
        // Holds in the failing rows too: an error while painting does not undo the choice of font.
        QCOMPARE(h.window.Label9->font().family(), QStringLiteral("Beta"));
    }

    void previewPlacementAndCaption_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QPoint>("corner");
        // The offscreen screen is 800 x 800; the preview's outer size is
        // estimated as 163 x 129 before its first show.
        QTest::newRow("beside the pointer") << 66 << QPoint(200, 300) << "A" << QPoint(300, 295);
        // Row 39 is code 38. The caption holds two ampersands because a single one would mark a
        // shortcut letter and not be drawn.
        QTest::newRow("ampersand doubled") << 39 << QPoint(10, 10) << "&&" << QPoint(110, 5);
        QTest::newRow("code 0 leaves it empty") << 1 << QPoint(10, 10) << "" << QPoint(110, 5);
        // There is no room at 795 + 100, so the preview is pushed back until its outer size fits:
        // 800 - 163 = 637 and 800 - 129 = 671.
        QTest::newRow("against the bottom right")
            << 200 << QPoint(795, 795) << "Ç" << QPoint(637, 671);
    }
    void previewPlacementAndCaption() {
        QFETCH(int, row);
        QFETCH(QPoint, pointer);
        QFETCH(QString, caption);
        QFETCH(QPoint, corner);
        Harness h(spanishFake());
        // The expected corners are worked out for this screen size, so a different one is reported
        // here first rather than as a puzzling offset.
        QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), QSize(800, 800));
        // The pointer must be in place before the row changes, because the preview takes its
        // position at the moment it appears.
        QCursor::setPos(pointer);
        // Starts from row 5, which none of the data rows uses, so that setRow is a real change in
        // each case, even for row 1 where the grid begins.
        h.window.StringGrid1->setSelection(QPoint(0, 5), QPoint(0, 5));
        h.window.StringGrid1->setRow(row);
        QVERIFY(h.preview.isVisible());
        QCOMPARE(h.preview.frameGeometry().topLeft(), corner);
        QCOMPARE(h.preview.Panel1->Caption(), caption);

        // Once visible it stays where it is.
        QCursor::setPos(pointer + QPoint(-50, -50));
        // Picks whichever of rows 66 and 67 is not the current one, so the row changes again while
        // the pointer is somewhere else.
        h.window.StringGrid1->setRow(row == 66 ? 67 : 66);
        QCOMPARE(h.preview.frameGeometry().topLeft(), corner);
        h.preview.hide();
    }

    void previewOuterSizeBeforeItsFrameIsKnown_data() {
        QTest::addColumn<QSize>("outer");
        QTest::addColumn<QMargins>("standIn");
        QTest::addColumn<QSize>("expected");
        // In the order left, top, right, bottom.
        const QMargins decorated(4, 24, 4, 4);
        // The outer size equals the inner one, which means the frame is not known yet, so the
        // margins are added: 167 + 4 + 4 = 175 and 132 + 24 + 4 = 160.
        QTest::newRow("not shown yet: the main window's frame stands in")
            << QSize(167, 132) << decorated << QSize(175, 160);
        // The outer size already differs from the inner one, so it is taken as it is and the
        // margins are not added on top.
        QTest::newRow("shown before: its own frame")
            << QSize(171, 150) << decorated << QSize(171, 150);
        QTest::newRow("no frames on this desktop")
            << QSize(167, 132) << QMargins() << QSize(167, 132);
    }
    void previewOuterSizeBeforeItsFrameIsKnown() {
        QFETCH(QSize, outer);
        QFETCH(QMargins, standIn);
        QFETCH(QSize, expected);
        QCOMPARE(garbolin::ui::estimatedOuterSize(QSize(167, 132), outer, standIn), expected);
    }

    void previewShowsAnAmpersandOnce() {
        // The other half of the doubled caption checked above: the text as drawn has one ampersand
        // again.
        QCOMPARE(garbolin::ui::TPanel::shownText(QStringLiteral("&&")), QStringLiteral("&"));
    }

    void copyWarningAnswers_data() {
        // Passed as a plain int and cast back in the test, so the enum needs no registration as a
        // column type.
        QTest::addColumn<int>("answer");
        QTest::newRow("yes") << int(QMessageBox::Yes);
        QTest::newRow("no") << int(QMessageBox::No);
    }
    void copyWarningAnswers() {
        QFETCH(int, answer);
        Harness h(spanishFake());
        // The scripted answer has to be queued before the click, as the question is asked and
        // answered inside it.
        h.answers.push_back(static_cast<QMessageBox::StandardButton>(answer));
        // Rows 1 to 3 are codes 0 to 2, and copying them brings up the question. Copying row 66,
        // or rows 33 to 256, in the tests below brings up none.
        h.window.StringGrid1->setSelection(QPoint(0, 1), QPoint(5, 3));
        h.window.BitBtn2->click();
        QCOMPARE(h.shown.size(), std::size_t{1});
        QCOMPARE(h.shown[0].icon, QMessageBox::Question);
        QCOMPARE(h.shown[0].caption, QStringLiteral("Araca..."));
        QCOMPARE(h.shown[0].buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(h.shown[0].defaultButton, QMessageBox::Yes);
        QCOMPARE(h.owners[0], &h.window);
        if (answer == QMessageBox::No) {
            // After No the clipboard still holds the text that init put there.
            QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
            return;
        }
        const QStringList lines = clipboardLines();  // rows 1 to 3
        QCOMPARE(lines.size(), 3);
        // A null character cannot be shown in text, so its name in brackets stands in that column.
        QCOMPARE(lines.first(), QStringLiteral(" 0000\t[Carácter nulo]"));
    }

    // The text itself is core's; this checks that Copy reads the grid's
    // selection and puts the text on the clipboard in Unicode.
    void copyWithoutWarning() {
        Harness h(spanishFake());
        // Anchored at the right end and extended to the left, yet the copied columns still run
        // from left to right.
        h.window.StringGrid1->setSelection(QPoint(5, 66), QPoint(0, 66));
        h.window.Copiar1->trigger();
        QVERIFY(h.shown.empty());
        // Code 65 in the last columns is hexadecimal 41, binary 0100 0001 and octal 101. An empty
        // column still gets its tab, so the columns line up when the text is pasted into a table.
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral(" 0065\tA\tMayús+ A\t\t41\t0100 0001\t101\t\r\n"));
    }

    // The characters alone from the menu item and from Ctrl+Insert on the
    // grid (which raises its key-down first); nothing but control rows
    // leaves the clipboard as it was and says so.
    void copyCharacterTakesTheCharactersAlone_data() {
        QTest::addColumn<QPoint>("anchor");
        QTest::addColumn<QPoint>("current");
        QTest::addColumn<int>("key");  // with Ctrl; 0: the menu item
        QTest::addColumn<QString>("copied");
        QTest::newRow("one row") << QPoint(1, 66) << QPoint(1, 66) << 0 << QStringLiteral("A");
        // Selected from row 228 up to row 226, but the characters come out in the order of their
        // codes.
        QTest::newRow("rows upwards, all columns")
            << QPoint(5, 0xE3 + 1) << QPoint(0, 0xE1 + 1) << 0 << QStringLiteral("áâã");
        // Rows 1 to 34 are codes 0 to 33. Codes 0 to 31 are left out, which leaves the space and
        // the exclamation mark.
        QTest::newRow("null and control rows left out")
            << QPoint(1, 1) << QPoint(1, 34) << 0 << QStringLiteral(" !");
        QTest::newRow("control rows only") << QPoint(0, 1) << QPoint(5, 32) << 0 << QString();
        QTest::newRow("Ctrl+Insert")
            << QPoint(1, 66) << QPoint(2, 67) << int(Qt::Key_Insert) << QStringLiteral("AB");
        QTest::newRow("Ctrl+Insert, control rows only")
            << QPoint(1, 2) << QPoint(1, 2) << int(Qt::Key_Insert) << QString();
        // The key a screen reader leaves alone, shown beside the item.
        QTest::newRow("Ctrl+F12") << QPoint(1, 66) << QPoint(2, 67) << int(Qt::Key_F12)
                                  << QStringLiteral("AB");
    }
    void copyCharacterTakesTheCharactersAlone() {
        QFETCH(QPoint, anchor);
        QFETCH(QPoint, current);
        QFETCH(int, key);
        QFETCH(QString, copied);
        Harness h(spanishFake());
        QSignalSpy keyDowns(&h.window, &garbolin::ui::TASCII::KeyDown);
        h.window.StringGrid1->setSelection(anchor, current);
        // The item displays one shortcut, while the grid answers to Ctrl+Insert as well, which the
        // data rows cover separately.
        QCOMPARE(h.window.Copiarcaracter1->shortcut().toString(), QStringLiteral("Ctrl+F12"));
        if (key != 0) {
            h.window.StringGrid1->setFocus();
            // Sent with virtual key 0 and no text, so the copying depends on the toolkit's key and
            // the Ctrl modifier alone.
            garbolin::testing::press(h.window, {key, Qt::ControlModifier, 0, {}});
            QCOMPARE(keyDowns.count(), 1);
        } else {
            h.window.Copiarcaracter1->trigger();
        }
        QVERIFY(h.shown.empty());
        // An empty text in the data means that nothing is to be copied, so the marker has to
        // survive. Writing an empty text to the clipboard would fail here.
        if (copied.isEmpty()) {
            QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
            QCOMPARE(h.window.StatusBar1->SimpleText(),
                     QStringLiteral("Nada copiado: la selección solo tiene caracteres de control"));
        } else {
            QCOMPARE(QGuiApplication::clipboard()->text(), copied);
        }
    }

    void selectAllThenCopy() {
        Harness h(spanishFake());
        // The whole table includes code 0, so the question comes up and needs an answer waiting.
        h.answers.push_back(QMessageBox::Yes);
        QSignalSpy clicks(h.window.StringGrid1, &garbolin::ui::TStringGrid::Click);
        h.window.Todas1->trigger();
        // Selecting everything must not count as a click on a cell, and the view has to stay at
        // the first row.
        QCOMPARE(clicks.count(), 0);
        QCOMPARE(h.window.StringGrid1->TopRow(), 1);
        h.window.BitBtn2Click();
        QCOMPARE(h.shown.size(), std::size_t{1});
        const QStringList lines = clipboardLines();
        // All 256 codes without the heading row.
        QCOMPARE(lines.size(), 256);
        QCOMPARE(lines.first(), QStringLiteral(" 0000\t[Carácter nulo]"));
        QVERIFY(lines.last().startsWith(QStringLiteral(" 0255\tÿ\t")));
    }

    void selectPrintables_data() {
        QTest::addColumn<int>("startRow");
        QTest::addColumn<int>("clicks");
        // The printable range starts at row 33, the space. Starting above it gives one Click, and
        // starting on row 33 gives none.
        QTest::newRow("from a control row") << 10 << 1;
        QTest::newRow("from row 32") << 32 << 1;
        QTest::newRow("from row 33") << 33 << 0;
    }
    void selectPrintables() {
        QFETCH(int, startRow);
        QFETCH(int, clicks);
        Harness h(spanishFake());
        // Done before the spy exists, so the Click this move raises is not counted.
        h.window.StringGrid1->setRow(startRow);
        const int topBefore = h.window.StringGrid1->TopRow();
        QSignalSpy spy(h.window.StringGrid1, &garbolin::ui::TStringGrid::Click);
        h.window.Sloimprimibles1->trigger();
        QCOMPARE(spy.count(), clicks);
        // Columns 0 to 5 and rows 33 to 256, which makes 256 - 33 + 1 = 224 rows, the number of
        // lines expected on the clipboard.
        QCOMPARE(h.window.StringGrid1->Selection(), (garbolin::core::GridRect{0, 33, 5, 256}));
        if (clicks == 0) {
            QCOMPARE(h.window.StringGrid1->TopRow(), topBefore);
        }
        h.window.BitBtn2Click();
        QVERIFY(h.shown.empty());
        const QStringList lines = clipboardLines();
        QCOMPARE(lines.size(), 224);
        QVERIFY(lines.first().startsWith(QStringLiteral(" 0032\t \tESPACIO\t")));
    }

    void keyboardSettingsButton() {
        FakeServices without = spanishFake();
        without.settingsAvailable = false;
        Harness hidden(std::move(without));
        // isHidden asks about the button's own state. isVisible would be false in any case here,
        // because the window itself has not been shown.
        QVERIFY(hidden.window.SpeedButton2->isHidden());

        FakeServices failing = spanishFake();
        // Both results count as failures, so the Spanish name is tried first, then the English
        // one, and the error appears once after the second.
        failing.launchResults = {32, 5};
        Harness h(std::move(failing));
        QVERIFY(!h.window.SpeedButton2->isHidden());
        h.window.SpeedButton2->click();
        const std::vector<std::string> launches = {"main.cpl Teclado", "main.cpl Keyboard"};
        QCOMPARE(h.fake.launches, launches);
        QCOMPARE(h.shown.size(), std::size_t{1});
        QCOMPARE(h.shown[0].caption, QStringLiteral("***"));
        QCOMPARE(h.shown[0].icon, QMessageBox::Critical);
        QCOMPARE(h.shown[0].text, QStringLiteral("No fue posible acceder a Teclado; puede acceder "
                                                 "desde Inicio >> Panel de Control."));
    }

    void exitEndsTheProgram() {
        Harness h(spanishFake());
        h.window.show();
        // Exactly one signal is expected: ending the program must not be announced twice.
        QSignalSpy freed(&h.window, &TASCII::Freed);
        h.window.BitBtn1->click();
        QCOMPARE(freed.count(), 1);
        QVERIFY(!h.window.isVisible());
    }

    void windowLayout() {
        Harness h;  // English: the longer headings must not be cut
        // A label narrower than its size hint would cut off its text.
        for (const QLabel* heading : {h.window.Label2, h.window.Label5, h.window.Label7}) {
            QVERIFY2(heading->width() >= heading->sizeHint().width(), qPrintable(heading->text()));
        }
        // This heading may wrap, so the height it needs at its present width is compared instead
        // of a single line's width.
        QVERIFY(h.window.Label3->height() >=
                h.window.Label3->heightForWidth(h.window.Label3->width()));
        {
            // The Spanish heading is the longer one: it must not run into
            // the keyboard type below it.
            Harness spanish(spanishFake());
            // bottom() is the last pixel row inside the label, so the two may touch but not
            // overlap.
            QVERIFY(spanish.window.Label3->geometry().bottom() <
                    spanish.window.Label4->geometry().top());
        }
        QVERIFY(!h.window.windowIcon().isNull());
        QVERIFY(!h.window.BitBtn1->icon().isNull());
        QVERIFY(!h.window.BitBtn2->icon().isNull());
        QCOMPARE(h.window.Image1->pixmap().size(), QSize(11, 11));
        // Equal minimum and maximum sizes keep the window from being resized, so the fixed
        // positions checked below stay valid.
        QCOMPARE(h.window.minimumSize(), QSize(649, 431));
        QCOMPARE(h.window.maximumSize(), QSize(649, 431));
        QVERIFY(!(h.window.windowFlags() & Qt::WindowMaximizeButtonHint));
        // The status bar starts where the grid ends, at 412, and its 19 pixels fill the window's
        // height: 412 + 19 = 431.
        QCOMPARE(h.window.StatusBar1->geometry(), QRect(0, 412, 649, 19));
        QCOMPARE(h.window.StringGrid1->geometry(), QRect(0, 0, 452, 412));
    }
};

// Creates the application object and runs the test class. The moc output is included after it
// because a class with Q_OBJECT defined in a source file needs its generated code in that same
// file.
QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
