// SPDX-License-Identifier: GPL-3.0-or-later
#include "UnidadTabla.h"

#include <algorithm>
#include <iterator>

#include <QAbstractButton>
#include <QAction>
#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "OuterSize.h"
#include "PreviewName.h"
#include "SpokenCells.h"
#include "UnidadAbout.h"
#include "UnidadAyuda.h"
#include "UnidadLetra.h"
#include "Utf8Text.h"
#include "core/AppTexts.h"
#include "core/CopyText.h"
#include "core/DeadKeyColumn.h"
#include "core/FontRules.h"
#include "core/InterfaceLanguage.h"
#include "core/KeyboardPanel.h"
#include "core/Preview.h"
#include "core/TableGeometry.h"
#include "core/VirtualKeys.h"
#include "keys/KeyTranslator.h"
#include "resources/Pictures.h"
#include "widgets/AboveTopMost.h"
#include "widgets/ClipboardText.h"
#include "widgets/FontPictures.h"
#include "widgets/GridAccessible.h"
#include "widgets/PaintingSettled.h"
#include "widgets/ReadableColours.h"
#include "widgets/StandInFonts.h"
#include "widgets/TBitBtn.h"
#include "widgets/TComboBox.h"
#include "widgets/THintTracker.h"
#include "widgets/TLabel.h"
#include "widgets/TPanel.h"
#include "widgets/TPopupMenu.h"
#include "widgets/TSpeedButton.h"
#include "widgets/TStatusBar.h"
#include "widgets/TStringGrid.h"

garbolin::ui::TASCII* ASCII = nullptr;
bool PressKeyHintShown = false;

namespace garbolin::ui {

namespace {

constexpr int kColumnWidths[core::kTableColumns] = {57, 62, 109, 60, 85, 52};
constexpr int kClientWidth = 649;
constexpr int kClientHeight = 431;

}  // namespace

TASCII::TASCII(SystemServices& services, MessageBoxFunction messageBox, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      services_(services),
      messageBox_(std::move(messageBox)) {
    setupUi(this);
    useInstalledFamilies(*this);

    // What the form cannot say: the pictures drawn in code, the grid's
    // shape, the menus' owners and the window's fixed size.
    setWindowIcon(programIcon());
    BitBtn2->setIcon(copyIcon());
    BitBtn1->setIcon(exitIcon());
    Image1->setPixmap(fontTypePicture(core::FontPicture::TrueType));
    Image2->setPixmap(fontTypePicture(core::FontPicture::Raster));
    Image3->setPixmap(fontTypePicture(core::FontPicture::Other));
    StringGrid1->setDimensions(core::kTableColumns, core::kTableRows);
    StringGrid1->setCellSource(
        [this](int column, int row) { return QString::fromStdString(cells_.at(column, row)); });
    for (int c = 0; c < core::kTableColumns; ++c) {
        StringGrid1->setColWidth(c, kColumnWidths[c]);
    }
    StringGrid1->setOwnerDrawnColumn(core::kCharacterColumn);
    StringGrid1->setPopupMenu(PopupMenu2);
    // Shown beside the item (and spoken with it); the grid takes the key.
    Copiarcaracter1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F12));
    Copiarcaracter1->setShortcutContext(Qt::WidgetShortcut);
    // A keyboard user's way to put the preview away (it may cover the
    // control with the focus); the next current cell shows it again.
    hidePreviewItem_ = new QAction(this);
    PopupMenu2->insertAction(Copiar1, hidePreviewItem_);
    connect(hidePreviewItem_, &QAction::triggered, this, [] {
        if (FormLetra != nullptr) {
            FormLetra->hide();
        }
    });
    connect(PopupMenu2, &QMenu::aboutToShow, this, [this] {
        hidePreviewItem_->setEnabled(FormLetra != nullptr && FormLetra->isVisible());
    });
    SpeedButton2->setPopupMenu(PopupMenu1);
    setFixedSize(kClientWidth, kClientHeight);
    StringGrid1->setFocus();
    autoSizeLabels();

    hintTracker_ = new THintTracker([this](const QString& hint) { setStatusMessage(hint); }, this);
    qApp->installEventFilter(this);
    keys_ = std::make_unique<KeyTranslator>(*this, *StringGrid1, services_);
    connect(keys_.get(), &KeyTranslator::keyDown, this, &TASCII::KeyDown);
    connect(keys_.get(), &KeyTranslator::keyPress, this, &TASCII::KeyPress);
    connect(keys_.get(), &KeyTranslator::copyCharacters, this, &TASCII::Copiarcaracter1Click);
    // Once the table is on the screen and the window's first frame
    // complete, what the first click or key would otherwise wait for is
    // made while the program is idle.
    PaintingSettled::afterFirstPaint(*StringGrid1->viewport(), *this, [this] {
        if (FormLetra != nullptr) {
            FormLetra->prepare(*this);
        }
        if (keys_ != nullptr) {
            keys_->prepareFirstKey();
        }
        prepareCellFonts();
    });

    emit Create();
}

TASCII::~TASCII() {
    if (ASCII == this) {
        ASCII = nullptr;
    }
}

PendingKeyPresses& TASCII::pendingKeyPresses() {
    return keys_->pendingPresses();
}

void TASCII::setStatusMessage(const QString& text) {
    StatusBar1->setSimpleText(text);
}

QMessageBox::StandardButton TASCII::message(QMessageBox::Icon icon, const QString& caption,
                                            const QString& text,
                                            QMessageBox::StandardButtons buttons,
                                            QMessageBox::StandardButton defaultButton) {
    return messageBox_(this,
                       MessageBoxRequest{icon, caption, text, buttons, defaultButton, SpanishUi});
}

// ---- creation and closing ----

void TASCII::FormCreate() {
    // 1. The system language.
    Label1->setText(QString::fromStdString(core::systemLanguageName(services_)));

    // 2. The interface language, from the active keyboard layout.
    const core::LanguageChoice choice = core::chooseInterfaceLanguage(services_);
    if (choice.layoutNameFailed) {
        message(QMessageBox::NoIcon, fromUtf8(core::kApplicationTitle),
                fromUtf8(core::kLayoutNameFailureMessage));
    }
    SpanishUi = choice.spanishUi;
    if (!SpanishUi) {
        applyEnglishTexts();
    }

    // 3. The keyboard language; 4. the keyboard-settings button.
    Label6->setText(QString::fromStdString(core::keyboardLanguageName(services_)));
    if (!core::keyboardSettingsButtonVisible(services_)) {
        SpeedButton2->hide();
    }

    // 5. The table's header.
    cells_.setHeader(core::tableHeader(SpanishUi));

    // 6. The font list, with Arial (or a family of Arial's widths) chosen
    // when present.
    const std::vector<core::FontEntry> fonts = core::buildFontList(services_.fontFamilies());
    const StartupFont chosen = startupFont(fonts);
    ComboBox1->setEntries(fonts, chosen.index);
    if (chosen.arial) {
        QFont gridFont = StringGrid1->font();
        gridFont.setFamily(installedFamily(kDesignedTableFamily));
        StringGrid1->setFont(gridFont);
    }

    // 7. Rows 1 to 256.
    cells_.setRows(core::buildTableRows(services_, SpanishUi));

    // 8. The keyboard type.
    Label4->setText(QString::fromStdString(core::keyboardTypeText(services_, SpanishUi)));

    // What screen readers hear of the table where its cells show nothing.
    StringGrid1->setAccessibleName(fromUtf8(core::kTableSpokenName.pick(SpanishUi)));
    PopupMenu2->setAccessibleName(fromUtf8(core::kTableMenuSpokenName.pick(SpanishUi)));
    hidePreviewItem_->setText(fromUtf8(core::kHidePreviewItem.pick(SpanishUi)));
    setCellSpeech(*StringGrid1,
                  CellSpeech{[this](int column, int row) {
                                 return spokenCellName(*StringGrid1, column, row, services_,
                                                       SpanishUi);
                             },
                             [this](int, int row) { return spokenCellDescription(row, services_); },
                             [this](const core::GridRect& selection) {
                                 return spokenSelectionExtent(selection, SpanishUi);
                             }});
}

namespace {

// The text a control shows for one entry of the language tables: a hint,
// the caption of a label or button, or the caption of a menu item or menu.
QString controlText(const QObject* control, core::TextProperty property) {
    switch (property) {
        case core::TextProperty::Hint:
            return control->property("hint").toString();
        case core::TextProperty::Caption:
            if (const auto* label = qobject_cast<const QLabel*>(control)) {
                return label->text();
            }
            if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
                return button->text();
            }
            return QString();
        case core::TextProperty::MenuCaption:
            if (const auto* action = qobject_cast<const QAction*>(control)) {
                return action->text();
            }
            if (const auto* menu = qobject_cast<const QMenu*>(control)) {
                return menu->title();
            }
            return QString();
    }
    return QString();
}

void setControlText(QObject* control, core::TextProperty property, const QString& text) {
    switch (property) {
        case core::TextProperty::Hint:
            control->setProperty("hint", text);
            break;
        case core::TextProperty::Caption:
            if (auto* label = qobject_cast<QLabel*>(control)) {
                label->setText(text);
            } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
                button->setText(text);
            }
            break;
        case core::TextProperty::MenuCaption:
            if (auto* action = qobject_cast<QAction*>(control)) {
                action->setText(text);
            } else if (auto* menu = qobject_cast<QMenu*>(control)) {
                menu->setTitle(text);
            }
            break;
    }
}

}  // namespace

void TASCII::applyEnglishTexts() {
    const auto entries = core::englishMainWindowTexts();
    const bool keepFormTexts = formTexts_.empty();
    for (const core::ControlText& entry : entries) {
        QObject* control = findChild<QObject*>(fromUtf8(entry.control));
        if (keepFormTexts) {
            formTexts_.push_back(control != nullptr ? controlText(control, entry.property)
                                                    : QString());
        }
        if (control != nullptr) {
            setControlText(control, entry.property, fromUtf8(entry.text));
        }
    }
    autoSizeLabels();
}

void TASCII::restoreFormTexts() {
    const auto entries = core::englishMainWindowTexts();
    for (std::size_t i = 0; i < formTexts_.size() && i < entries.size(); ++i) {
        if (QObject* control = findChild<QObject*>(fromUtf8(entries[i].control))) {
            setControlText(control, entries[i].property, formTexts_[i]);
        }
    }
    autoSizeLabels();
}

// The controls a mouse reaches by clicking, reached by Tab after the grid,
// the buttons and the font list: the value labels (whose help bubbles
// F1, Shift+F10 and the Menu key open), Change and About. The headings
// label their values and the font list for screen readers.
void TASCII::reachFromTheKeyboard() {
    for (QWidget* control : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label6),
                             static_cast<QWidget*>(SpeedButton2), static_cast<QWidget*>(Label4),
                             static_cast<QWidget*>(SpeedButton1)}) {
        control->setFocusPolicy(Qt::TabFocus);
    }
    QWidget* previous = ComboBox1;
    for (QWidget* next : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label6),
                          static_cast<QWidget*>(SpeedButton2), static_cast<QWidget*>(Label4),
                          static_cast<QWidget*>(SpeedButton1)}) {
        setTabOrder(previous, next);
        previous = next;
    }
    Label7->setBuddy(ComboBox1);
    Label2->setBuddy(Label1);
    Label5->setBuddy(Label6);
    Label3->setBuddy(Label4);
}

// The headings size themselves to their captions, as their layout asks
// (the value labels keep their fixed size). The wrapping heading Label3
// was laid out for a caption that fits its width on one line; the fonts
// that stand in for the designed one are wider, so it widens as far as the
// window allows before it wraps, and would otherwise run into Label4.
void TASCII::autoSizeLabels() {
    for (QLabel* label : {static_cast<QLabel*>(Label7), static_cast<QLabel*>(Label2),
                          static_cast<QLabel*>(Label5)}) {
        label->resize(label->sizeHint());
    }
    const int oneLine = Label3->fontMetrics().horizontalAdvance(Label3->text()) + 2;
    const int width = std::min(std::max(Label3->width(), oneLine), kClientWidth - Label3->x());
    Label3->resize(width, Label3->heightForWidth(width));
}

void TASCII::FormClose(TCloseAction& Action) {
    Action = caFree;
}

void TASCII::closeEvent(QCloseEvent* event) {
    TCloseAction action = caHide;
    emit Close(action);
    switch (action) {
        case caNone:
            event->ignore();
            break;
        case caHide:
            event->accept();
            break;
        case caMinimize:
            event->ignore();
            showMinimized();
            break;
        case caFree:
            event->accept();
            emit Freed();
            break;
    }
}

void TASCII::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!centred_) {
        centred_ = true;
        // Only now: a label that takes the focus lays out its text in a
        // document of its own, in the application's font first, when it is
        // given a text or shown with that policy; plain labels until the
        // keyboard reaches one draw the same.
        reachFromTheKeyboard();
        centreOnScreen();
        // The window system tells the frame only once the window is on the
        // screen: until then the window is centred by its client area, and
        // once more by its frame as soon as that is known.
        if (frameMargins(*this).isNull()) {
            centreWhenFramed(geometry().topLeft(), kFrameChecks);
        }
    }
}

void TASCII::centreOnScreen() {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->geometry().center());
        move(frame.topLeft());
    }
}

void TASCII::centreWhenFramed(QPoint clientPlaced, int checksLeft) {
    QTimer::singleShot(kFrameCheckInterval, this, [this, clientPlaced, checksLeft] {
        if (!isVisible()) {
            return;
        }
        if (!frameMargins(*this).isNull()) {
            // Unless the user has moved it meanwhile.
            if (geometry().topLeft() == clientPlaced) {
                centreOnScreen();
            }
            return;
        }
        if (checksLeft > 1) {
            centreWhenFramed(clientPlaced, checksLeft - 1);
        }
    });
}

bool TASCII::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && !activatedOnce_) {
        activatedOnce_ = true;
        checkLayoutAfterActivation(0);
    }
    return QWidget::event(event);
}

void TASCII::checkLayoutAfterActivation(std::size_t lateChecks) {
    // A Wayland compositor tells which layout is active only to the window
    // with the keyboard: when it is another than the one the window was made
    // for, the window is made again for it. XWayland learns it only once one
    // of its windows has the focus, shortly after the window system has told
    // the window it is active: a few checks follow within the first second.
    if (services_.refreshActiveLayout()) {
        restoreFormTexts();
        FormCreate();
        return;
    }
    constexpr int kLateCheckDelays[] = {30, 60, 120, 240, 480};  // ms, about 0.9 s in all
    if (lateChecks < std::size(kLateCheckDelays)) {
        QTimer::singleShot(kLateCheckDelays[lateChecks], this,
                           [this, lateChecks] { checkLayoutAfterActivation(lateChecks + 1); });
    }
}

// ---- keys ----

bool TASCII::eventFilter(QObject* watched, QEvent* event) {
    // Where the pointer was last seen over the window: a Wayland compositor
    // tells the pointer's position only by the window's own pointer events.
    if ((event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) &&
        watched == static_cast<QObject*>(windowHandle())) {
        lastPointer_ = static_cast<const QSinglePointEvent*>(event)->globalPosition().toPoint();
    }
    return false;
}

void TASCII::FormKeyDown(uint Key) {
    // A modifier, or a key of the focused control's own, leaves the focus
    // where it is: the key it modifies may be meant for that control.
    if (keys_ == nullptr || keys_->keyDownTakesFocus()) {
        StringGrid1->setFocus();
    }
    setStatusMessage(QString::fromStdString(core::keyDownMessage(Key, SpanishUi)));
}

void TASCII::FormKeyPress(uchar Key) {
    StringGrid1->setCol(core::kCharacterColumn);
    StringGrid1->setRow(core::rowOfCode(Key));
}

// ---- the table ----

QPoint TASCII::pointerPosition() const {
    // X11 tells where the pointer is wherever it is; on Wayland the toolkit
    // knows only where it was last over one of the program's windows.
    if (lastPointer_ && QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        return *lastPointer_;
    }
    return QCursor::pos();
}

void TASCII::StringGrid1Click() {
    const core::GridRect selection = StringGrid1->Selection();
    if (FormLetra != nullptr) {
        const bool shown = FormLetra->isVisible();
        if (FormLetra->kind() == TFormLetra::Kind::Subsurface) {
            // Beside the pointer, where the compositor has told one, or the
            // selected cell, once the key that selects it has set both its
            // column and its row.
            QTimer::singleShot(0, this, [this] {
                if (FormLetra == nullptr) {
                    return;
                }
                QRect cell = StringGrid1->cellRect(core::kCharacterColumn, StringGrid1->Row());
                // The grid keeps its last rows at the bottom of the view.
                cell.moveTop(
                    std::min(cell.top(), StringGrid1->viewport()->height() - cell.height()));
                FormLetra->showBesideCell(
                    lastPointer_,
                    QRect(StringGrid1->viewport()->mapToGlobal(cell.topLeft()), cell.size()),
                    *this);
            });
        } else {
            FormLetra->showBeside(pointerPosition(), *this);
        }
        if (!shown) {
            activateWindow();
            StringGrid1->setFocus();
        }
        // Screen readers name the preview, window and panel, by its character.
        FormLetra->showCharacter(
            QString::fromStdString(core::previewCaption(selection.top, services_)),
            previewAccessibleName(selection.top, services_));
    }
    if (const auto status = core::clickStatusMessage(selection, SpanishUi, PressKeyHintShown)) {
        setStatusMessage(QString::fromStdString(*status));
    }
}

void TASCII::StringGrid1DrawCell(int ACol, int ARow, const QRect& Rect, int State) {
    if (ARow <= 0 || ACol != core::kCharacterColumn) {
        return;
    }
    QPainter* canvas = StringGrid1->Canvas();
    if (canvas == nullptr) {
        return;
    }
    try {
        canvas->setFont(characterFont(canvas->font(), ARow));
        const QBrush background = canvas->brush();
        canvas->setPen(readableTextColour(
            (State & gdSelected) ? QColor(255, 255, 255) : QColor(0, 0, 128), background.color()));
        canvas->fillRect(Rect, background);
        drawCharacter_(*canvas, Rect.adjusted(10, 0, 0, 0),
                       StringGrid1->Cells(core::kCharacterColumn, ARow));
    } catch (...) {
        // A cell's failure is silent here; a repaint the window asked for
        // reports it afterwards.
        drawFailed_ = true;
        QFont fallback(installedFamily(kDesignedDialogFamily));
        fallback.setPointSize(10);
        canvas->setFont(fallback);
        canvas->setPen(Qt::black);
    }
}

QFont TASCII::characterFont(QFont font, int row) const {
    font.setFamily(ComboBox1->Text());
    font.setPointSize(12);
    // No font has the control characters: drawn from the chosen font
    // alone they show the same missing-glyph box, without the toolkit
    // asking every installed family for them first.
    if (core::codeOfRow(row) < 0x20) {
        font.setStyleStrategy(QFont::NoFontMerging);
    }
    return font;
}

void TASCII::prepareCellFonts() {
    // The control characters' rows, the first shown, draw theirs in the
    // chosen font alone; the others in the font that falls back on further
    // families, loaded when first drawn. One letter loads it.
    const qreal ratio = StringGrid1->viewport()->devicePixelRatioF();
    QImage scratch(QSize(1, 1) * ratio, QImage::Format_ARGB32_Premultiplied);
    scratch.setDevicePixelRatio(ratio);
    QPainter painter(&scratch);
    painter.setFont(characterFont(StringGrid1->font(), core::rowOfCode('A')));
    drawCharacter_(painter, QRect(0, 0, 1, 1), QStringLiteral("A"));
}

// ---- the font list ----

void TASCII::ComboBox1DrawItem(int Index, const QRect& Rect, int State) {
    Q_UNUSED(State);
    QPainter* canvas = ComboBox1->Canvas();
    if (canvas == nullptr) {
        return;
    }
    canvas->fillRect(Rect, canvas->brush());
    const QLabel* image = Image3;
    switch (core::fontPictureOfTag(ComboBox1->itemTag(Index))) {
        case core::FontPicture::TrueType:
            image = Image1;
            break;
        case core::FontPicture::Raster:
            image = Image2;
            break;
        case core::FontPicture::Other:
            image = Image3;
            break;
    }
    const QPixmap picture = image->pixmap();
    canvas->drawPixmap(Rect.left() + 2, Rect.top() + 2, picture);
    const int pictureWidth = qRound(picture.deviceIndependentSize().width());
    canvas->drawText(Rect.adjusted(pictureWidth + 6, 0, 0, 0),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, ComboBox1->itemText(Index));
}

void TASCII::ComboBox1Click() {
    const QString chosen = ComboBox1->Text();
    if (core::isRefusedFont(chosen.toStdString())) {
        std::vector<core::FontEntry> entries = ComboBox1->entries();
        const int selected = core::refuseSelectedFont(entries, ComboBox1->ItemIndex());
        ComboBox1->setEntries(entries, selected);
        const core::MessageText refusal = core::kFontRefusalMessage.pick(SpanishUi);
        message(QMessageBox::Warning, fromUtf8(refusal.caption), fromUtf8(refusal.text));
        return;
    }
    StringGrid1->setFocus();
    // The cells catch their own failures (and the application those of a
    // paint): the draw handler records them for this repaint.
    drawFailed_ = false;
    StringGrid1->viewport()->repaint();
    if (drawFailed_) {
        drawFailed_ = false;
        message(QMessageBox::NoIcon, fromUtf8(core::kApplicationTitle),
                fromUtf8(core::kRepaintFailureMessage.pick(SpanishUi)));
    }
    QFont sample = Label9->font();
    sample.setFamily(chosen);
    Label9->setFont(sample);
    if (FormLetra != nullptr) {
        FormLetra->setCharacterFont(chosen);
    }
}

// ---- commands ----

void TASCII::BitBtn1Click() {
    close();
}

void TASCII::BitBtn2Click() {
    const core::GridRect selection = StringGrid1->Selection();
    if (core::copyNeedsWarning(selection)) {
        const core::MessageText warning = core::kCopyWarning.pick(SpanishUi);
        if (message(QMessageBox::Question, fromUtf8(warning.caption), fromUtf8(warning.text),
                    QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) != QMessageBox::Yes) {
            return;
        }
    }
    const std::string text = core::buildCopyText(
        selection,
        [this](int column, int row) -> const std::string& { return cells_.codeCell(column, row); });
    setClipboardText(this, QString::fromStdString(text));
}

void TASCII::Copiarcaracter1Click() {
    const std::string text = core::buildCharacterCopyText(
        StringGrid1->Selection(),
        [this](int column, int row) -> const std::string& { return cells_.codeCell(column, row); });
    if (text.empty()) {
        setStatusMessage(fromUtf8(core::kNoCharacterToCopy.pick(SpanishUi)));
        return;
    }
    setClipboardText(this, QString::fromStdString(text));
}

void TASCII::Teclasmuertas1Click() {
    showDeadKeySequences(Teclasmuertas1->isChecked());
}

void TASCII::showDeadKeySequences(bool shown) {
    if (shown && !cells_.hasDeadKeyRows()) {
        cells_.setDeadKeyRows(core::withDeadKeySequences(cells_.plainRows(), services_, SpanishUi));
    }
    cells_.showDeadKeyRows(shown);
    Teclasmuertas1->setChecked(shown);
    StringGrid1->viewport()->update();
}

void TASCII::Todas1Click() {
    const core::GridRect all = core::kSelectAllCorners;
    StringGrid1->setSelection(QPoint(all.left, all.top), QPoint(all.right, all.bottom));
}

void TASCII::Sloimprimibles1Click() {
    if (StringGrid1->Row() <= core::kLastControlRow) {
        StringGrid1->setRow(core::kPrintablesJumpRow);
    }
    const core::GridRect printables = core::kSelectPrintablesCorners;
    StringGrid1->setSelection(QPoint(printables.left, printables.top),
                              QPoint(printables.right, printables.bottom));
}

void TASCII::SpeedButton1Click() {
    TForm1 about(this, services_.keyboardLayout());
    const TopMostWindowsLowered lowered;
    about.exec();
}

void TASCII::SpeedButton2Click() {
    if (const auto failure = core::openKeyboardSettings(services_, SpanishUi)) {
        message(QMessageBox::Critical, fromUtf8(failure->caption), fromUtf8(failure->text));
    }
}

// ---- help bubbles ----

void TASCII::ComboBox1ContextPopup() {
    showHelpBubble(this, ComboBox1, core::Bubble::FontList, SpanishUi);
}
void TASCII::BitBtn2ContextPopup() {
    showHelpBubble(this, ComboBox1, core::Bubble::CopyButton, SpanishUi);
}
void TASCII::Label2ContextPopup() {
    showHelpBubble(this, ComboBox1, core::Bubble::SystemLanguage, SpanishUi);
}
void TASCII::Label5ContextPopup() {
    showHelpBubble(this, ComboBox1, core::Bubble::KeyboardLanguage, SpanishUi);
}
void TASCII::PopupMenu1Popup() {
    showHelpBubble(this, ComboBox1, core::Bubble::SettingsButton, SpanishUi);
}
void TASCII::Label4ContextPopup() {
    showHelpBubble(this, ComboBox1, core::Bubble::KeyboardType, SpanishUi);
}
void TASCII::Quesesto1Click() {
    showHelpBubble(this, ComboBox1, core::Bubble::WhatIsThis, SpanishUi);
}
void TASCII::Label1DblClick() {
    Label2ContextPopup();
}
void TASCII::Label6DblClick() {
    Label5ContextPopup();
}
void TASCII::Label4DblClick() {
    Label4ContextPopup();
}

}  // namespace garbolin::ui
