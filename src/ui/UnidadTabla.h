#pragma once

#include <QWidget>
#include <memory>
#include <vector>

#include "PendingKeyPresses.h"
#include "core/TableRows.h"
#include "platform/SystemServices.h"
#include "widgets/TForm.h"
#include "widgets/TMessageBox.h"

class QAction;
class QLabel;
class QMenu;

namespace Ui {
class TASCII;
}

namespace garbolin::ui {

class KeyPressWatch;
class TBitBtn;
class TComboBox;
class THintTracker;
class TLabel;
class TPopupMenu;
class TSpeedButton;
class TStatusBar;
class TStringGrid;

// The main window: the character table, the font list and sample, the
// keyboard and language panel, the Copy, Change, Exit and About buttons,
// the status bar and the two popup menus. Its layout, Spanish texts and
// event bindings come from its form; its handlers below carry the
// program's behaviour, computed by core through the system services.
class TASCII : public QWidget {
    Q_OBJECT
  public:
    explicit TASCII(SystemServices& services, MessageBoxFunction messageBox = showMessageBox,
                    QWidget* parent = nullptr);
    ~TASCII() override;

    // Controls, under their designer names.
    TStringGrid* StringGrid1 = nullptr;
    TComboBox* ComboBox1 = nullptr;
    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TLabel* Label3 = nullptr;
    TLabel* Label4 = nullptr;
    TLabel* Label5 = nullptr;
    TLabel* Label6 = nullptr;
    TLabel* Label7 = nullptr;
    TLabel* Label9 = nullptr;
    TBitBtn* BitBtn1 = nullptr;
    TBitBtn* BitBtn2 = nullptr;
    TSpeedButton* SpeedButton1 = nullptr;
    TSpeedButton* SpeedButton2 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* Image3 = nullptr;
    TStatusBar* StatusBar1 = nullptr;
    TPopupMenu* PopupMenu1 = nullptr;
    TPopupMenu* PopupMenu2 = nullptr;
    QAction* Quesesto1 = nullptr;
    QAction* Copiar1 = nullptr;
    QMenu* Seleccionartodo1 = nullptr;
    QAction* Sloimprimibles1 = nullptr;
    QAction* Todas1 = nullptr;

    // True when the interface speaks Spanish; set once by FormCreate.
    bool SpanishUi = false;

    // Sets the status bar's text at once.
    void setStatusMessage(const QString& text);
    THintTracker* hintTracker() const { return hintTracker_; }
    // The key presses the window system has sent and the window has not
    // yet accounted for.
    PendingKeyPresses& pendingKeyPresses() { return pendingPresses_; }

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
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void applyEnglishTexts();
    void autoSizeLabels();
    bool isKeyTarget(QObject* watched) const;
    void previewKey(const class QKeyEvent& event, bool raiseKeyDown);
    void raiseKeptKeyDowns(const std::vector<NativeKeyPress>& presses);
    void postCharacters(const QString& text);
    QMessageBox::StandardButton message(
        QMessageBox::Icon icon, const QString& caption, const QString& text,
        QMessageBox::StandardButtons buttons = QMessageBox::Ok,
        QMessageBox::StandardButton defaultButton = QMessageBox::Ok);

    SystemServices& services_;
    MessageBoxFunction messageBox_;
    std::unique_ptr<::Ui::TASCII> ui_;
    std::vector<core::TableRow> rows_;  // the cells of rows 1 to 256, by code
    THintTracker* hintTracker_ = nullptr;
    PendingKeyPresses pendingPresses_;
    std::unique_ptr<KeyPressWatch> keyPressWatch_;
    bool centred_ = false;
};

}  // namespace garbolin::ui

// The program's main window, set at start-up.
extern garbolin::ui::TASCII* ASCII;
// Whether the request to press a key has been shown since start or since
// the last control-character row.
extern bool PressKeyHintShown;
