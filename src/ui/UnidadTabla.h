// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPainter>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "base/SystemServices.h"
#include "core/TableCells.h"
#include "core/TableRows.h"
#include "keys/PendingKeyPresses.h"
#include "ui_UnidadTabla.h"
#include "widgets/TForm.h"
#include "widgets/TMessageBox.h"

namespace garbolin::ui {

class KeyTranslator;
class THintTracker;

// The main window: the character table, the font list and sample, the
// keyboard and language panel, the Copy, Change, Exit and About buttons,
// the status bar and the two popup menus. Its layout, Spanish texts and
// event bindings come from its form; its handlers below carry the
// program's behaviour, computed by core through the system services. The
// controls are the form's, under their designer names.
class TASCII : public QWidget, public ::Ui::TASCII {
    Q_OBJECT
  public:
    explicit TASCII(SystemServices& services, MessageBoxFunction messageBox = showMessageBox,
                    QWidget* parent = nullptr);
    ~TASCII() override;

    // True when the interface speaks Spanish; set once by FormCreate.
    bool SpanishUi = false;

    // Shows in the empty key cells the dead-key sequences that type their
    // characters, or hides them again; Copy takes what the cells show. Off
    // at every start.
    void showDeadKeySequences(bool shown);
    bool deadKeySequencesShown() const { return cells_.deadKeyRowsShown(); }

    // Sets the status bar's text at once.
    void setStatusMessage(const QString& text);
    THintTracker* hintTracker() const { return hintTracker_; }
    // The key presses the window system has sent and the window has not
    // yet accounted for.
    PendingKeyPresses& pendingKeyPresses();

    // How the character column draws a cell's character (tests make it
    // fail).
    using CharacterDrawing = std::function<void(QPainter&, const QRect&, const QString&)>;
    void setCharacterDrawing(CharacterDrawing drawing) { drawCharacter_ = std::move(drawing); }
    KeyTranslator& keyTranslator() { return *keys_; }

  signals:
    // The window's own events, bound to its handlers by the form.
    void Create();
    void Close(garbolin::ui::TCloseAction& Action);
    void KeyDown(uint Key);
    void KeyPress(uchar Key);
    // The window was closed with the close action "free".
    void Freed();

  public slots:
    void FormCreate();
    void FormClose(garbolin::ui::TCloseAction& Action);
    void FormKeyDown(uint Key);
    void FormKeyPress(uchar Key);
    void StringGrid1Click();
    void StringGrid1DrawCell(int ACol, int ARow, const QRect& Rect, int State);
    void ComboBox1Click();
    void ComboBox1DrawItem(int Index, const QRect& Rect, int State);
    void BitBtn1Click();
    void BitBtn2Click();
    void Todas1Click();
    void Sloimprimibles1Click();
    void Teclasmuertas1Click();
    void Copiarcaracter1Click();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void ComboBox1ContextPopup();
    void BitBtn2ContextPopup();
    void Label2ContextPopup();
    void Label5ContextPopup();
    void PopupMenu1Popup();
    void Label4ContextPopup();
    void Quesesto1Click();
    void Label1DblClick();
    void Label6DblClick();
    void Label4DblClick();

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void applyEnglishTexts();
    // Centres the window's frame (its client area while the frame is not
    // known) on the primary screen.
    void centreOnScreen();
    // Centres it again once its frame is known, unless it has left the
    // place its client area was given; asks again `checksLeft` times.
    void centreWhenFramed(QPoint clientPlaced, int checksLeft);
    static constexpr int kFrameChecks = 50;
    static constexpr int kFrameCheckInterval = 10;  // ms
    // Makes the window again when the layout active now is another than the
    // one it was made for; asks again later, `lateChecks` times so far.
    void checkLayoutAfterActivation(std::size_t lateChecks);
    // The pointer's position now, or where it was last seen over the window
    // where the window system tells no more.
    QPoint pointerPosition() const;
    // Back to the form's own (Spanish) texts, after applyEnglishTexts.
    void restoreFormTexts();
    void autoSizeLabels();
    void reachFromTheKeyboard();
    // The font the character column draws a row's character in, made from
    // the grid's.
    QFont characterFont(QFont font, int row) const;
    // Loads the font the character column draws its printable characters
    // in, off the screen: the first key, which brings their rows into view,
    // then finds it ready.
    void prepareCellFonts();
    QMessageBox::StandardButton message(
        QMessageBox::Icon icon, const QString& caption, const QString& text,
        QMessageBox::StandardButtons buttons = QMessageBox::Ok,
        QMessageBox::StandardButton defaultButton = QMessageBox::Ok);

    SystemServices& services_;
    MessageBoxFunction messageBox_;
    core::TableCells cells_;  // the header and rows 1 to 256, as shown
    THintTracker* hintTracker_ = nullptr;
    std::unique_ptr<KeyTranslator> keys_;
    bool centred_ = false;
    CellTexts characterTexts_;  // the character column's, in the chosen font
    CharacterDrawing drawCharacter_ = [this](QPainter& painter, const QRect& rect,
                                             const QString& text) {
        characterTexts_.draw(painter, rect, text);
    };
    bool drawFailed_ = false;  // a cell of the character column failed to draw
    bool activatedOnce_ = false;
    std::optional<QPoint> lastPointer_;
    QAction* hidePreviewItem_ = nullptr;  // in the table's menu, before Copiar1
    // The form's texts that applyEnglishTexts replaced, in its order.
    std::vector<QString> formTexts_;
};

}  // namespace garbolin::ui

// The program's main window, set at start-up.
extern garbolin::ui::TASCII* ASCII;
// Whether the request to press a key has been shown since start or since
// the last control-character row.
extern bool PressKeyHintShown;
