// SPDX-License-Identifier: GPL-3.0-or-later
#include "keys/KeyTranslator.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

#include "base/KeyRules.h"
#include "base/NativeKeyInput.h"
#include "keys/InputMethods.h"
#include "keys/NativeKeyPresses.h"
#include "widgets/PaintingSettled.h"

namespace garbolin::ui {

namespace {

// The Menu (Applications) key's code on every layout.
constexpr uint kApplicationsKey = 0x5D;

// The character a key event produces, delivered after the key-down has
// been handled, as the window system posts it.
class CharacterEvent : public QEvent {
  public:
    explicit CharacterEvent(uchar code) : QEvent(type()), code_(code) {}
    static QEvent::Type type() {
        static const auto kType = static_cast<QEvent::Type>(QEvent::registerEventType());
        return kType;
    }
    uchar code() const { return code_; }

  private:
    uchar code_;
};

bool isDeadKey(int key) {
    return key >= Qt::Key_Dead_Grave && key <= Qt::Key_Dead_Longsolidusoverlay;
}

DialogKeyName dialogKeyNameOf(int key) {
    switch (key) {
        case Qt::Key_Tab:
            return DialogKeyName::Tab;
        case Qt::Key_Backtab:
            return DialogKeyName::Backtab;
        case Qt::Key_Left:
            return DialogKeyName::Left;
        case Qt::Key_Right:
            return DialogKeyName::Right;
        case Qt::Key_Up:
            return DialogKeyName::Up;
        case Qt::Key_Down:
            return DialogKeyName::Down;
        case Qt::Key_PageUp:
            return DialogKeyName::PageUp;
        case Qt::Key_PageDown:
            return DialogKeyName::PageDown;
        case Qt::Key_Home:
            return DialogKeyName::Home;
        case Qt::Key_End:
            return DialogKeyName::End;
        case Qt::Key_Return:
            return DialogKeyName::Return;
        case Qt::Key_Enter:
            return DialogKeyName::Enter;
        case Qt::Key_Space:
            return DialogKeyName::Space;
        case Qt::Key_F1:
            return DialogKeyName::F1;
        case Qt::Key_F4:
            return DialogKeyName::F4;
        case Qt::Key_F10:
            return DialogKeyName::F10;
        case Qt::Key_F12:
            return DialogKeyName::F12;
        case Qt::Key_Insert:
            return DialogKeyName::Insert;
        case Qt::Key_Menu:
            return DialogKeyName::Menu;
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Meta:
        case Qt::Key_Super_L:
        case Qt::Key_Super_R:
        case Qt::Key_Hyper_L:
        case Qt::Key_Hyper_R:
        case Qt::Key_Mode_switch:
        case Qt::Key_CapsLock:
        case Qt::Key_NumLock:
        case Qt::Key_ScrollLock:
            return DialogKeyName::Modifier;
        default:
            return DialogKeyName::Other;
    }
}

DialogKeyModifiers dialogModifiersOf(Qt::KeyboardModifiers modifiers) {
    return {(modifiers & Qt::ShiftModifier) != 0, (modifiers & Qt::ControlModifier) != 0,
            (modifiers & Qt::AltModifier) != 0, (modifiers & Qt::MetaModifier) != 0};
}

}  // namespace

KeyTranslator::KeyTranslator(QWidget& window, const QWidget& grid, SystemServices& services)
    : window_(window),
      grid_(grid),
      services_(services),
      keyPressWatch_(watchNativeKeyPresses(
          window, services, pendingPresses_,
          [this](const std::vector<NativeKeyPress>& presses) { raiseKeyDowns(presses); })) {
    qApp->installEventFilter(this);
    acceptInputMethods(window);
}

KeyTranslator::~KeyTranslator() = default;

bool KeyTranslator::isKeyTarget(const QObject* watched) const {
    const auto* widget = qobject_cast<const QWidget*>(watched);
    if (widget == nullptr || widget->window() != &window_) {
        return false;
    }
    // The key goes first to the focused control; seeing it there only
    // keeps its later trip up to the parents from counting twice.
    return widget == focusedControl();
}

ControlKind KeyTranslator::controlKindOf(const QObject* control) const {
    if (control == &grid_) {
        return ControlKind::Grid;
    }
    if (qobject_cast<const QAbstractButton*>(control) != nullptr) {
        return ControlKind::Button;
    }
    if (qobject_cast<const QComboBox*>(control) != nullptr) {
        return ControlKind::FontList;
    }
    return ControlKind::Other;
}

QWidget* KeyTranslator::focusedControl() const {
    QWidget* focused = window_.focusWidget();
    return focused != nullptr ? focused : &window_;
}

bool KeyTranslator::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::WindowActivate:
        case QEvent::WindowDeactivate:
            if (watched == &window_) {
                // Presses before this moment went to another of the
                // program's windows, their releases go to another window.
                if (NativeKeyInput* input = services_.nativeKeyInput()) {
                    input->takeKeyPresses();
                }
                pendingPresses_.clear();
                if (event->type() == QEvent::WindowActivate) {
                    prepareWhenActive();
                }
            }
            return false;
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::InputMethod:
            return isKeyTarget(watched) && keyEvent(watched, *event);
        case QEvent::ContextMenu: {
            const auto& menu = static_cast<const QContextMenuEvent&>(*event);
            return menu.reason() == QContextMenuEvent::Keyboard && !resendingMenuRequest_ &&
                   isKeyTarget(watched) && menuKeyPressed(watched, menu);
        }
        default:
            return false;
    }
}

bool KeyTranslator::keyEvent(QObject* watched, QEvent& event) {
    // The presses the services' key input has read since (X11 from the
    // toolkit's events, Wayland from the compositor), before this event.
    if (NativeKeyInput* input = services_.nativeKeyInput()) {
        for (const NativeKeyPress& press : input->takeKeyPresses()) {
            pendingPresses_.record(press);
        }
    }
    switch (event.type()) {
        case QEvent::ShortcutOverride: {
            const auto& key = static_cast<QKeyEvent&>(event);
            raiseKeyDowns(pendingPresses_.shortcutAsked(key.nativeScanCode()));
            return false;
        }
        case QEvent::KeyPress:
            return keyPressed(watched, static_cast<QKeyEvent&>(event));
        case QEvent::KeyRelease: {
            const auto& key = static_cast<QKeyEvent&>(event);
            raiseKeyDowns(pendingPresses_.released(key.nativeScanCode()));
            return false;
        }
        case QEvent::InputMethod: {
            const QString text = static_cast<QInputMethodEvent&>(event).commitString();
            // The presses that composed the text come first.
            if (!text.isEmpty()) {
                raiseKeyDowns(pendingPresses_.composed());
            }
            postCharacters(text);
            return false;
        }
        default:
            return false;
    }
}

bool KeyTranslator::keyPressed(QObject* watched, const QKeyEvent& key) {
    const PendingKeyPresses::Arrival arrival = pendingPresses_.arrived(key.nativeScanCode());
    raiseKeyDowns(arrival.kept);
    const bool keyDownDue = menuKeys_.pressed(key.key() == Qt::Key_Menu) &&
                            !arrival.alreadyRaised && !arrival.fromNoKey;
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    const DialogKey action = dialogKeyOf(controlKindOf(watched), dialogKeyNameOf(key.key()),
                                         dialogModifiersOf(modifiers));
    switch (action) {
        case DialogKey::PressesButton:
            static_cast<QAbstractButton*>(watched)->click();
            return true;
        case DialogKey::OpensList:
            static_cast<QComboBox*>(watched)->showPopup();
            return true;
        case DialogKey::FocusNext:
            moveFocus(true);
            return true;
        case DialogKey::FocusPrevious:
            moveFocus(false);
            return true;
        case DialogKey::MovesFocus:
            return false;
        case DialogKey::CopiesCharacters:
            previewKey(key, keyDownDue, keyDownGoesToGrid(action));
            emit copyCharacters();
            return true;
        case DialogKey::None:
        case DialogKey::KeepsFocus:
        case DialogKey::OpensMenu:
            break;
    }
    previewKey(key, keyDownDue, keyDownGoesToGrid(action));
    // Shift+F10 (and F1 off the grid) asks for the menu of the control that
    // has the focus, as the Menu key does: after the key-down, so at the
    // current cell of the grid. The Menu key's own request opens its menu.
    const bool shiftF10 = key.key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier;
    if (key.key() != Qt::Key_Menu && (shiftF10 || action == DialogKey::OpensMenu)) {
        QWidget* target = focusedControl();
        const QRect cursor = target->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const QPoint inside = cursor.isValid() ? cursor.center() : target->rect().center();
        openFocusedControlsMenu(target->mapToGlobal(inside), key.modifiers());
        return true;
    }
    if (action == DialogKey::KeepsFocus) {
        return false;  // the control's own key (or a modifier, which does nothing)
    }
    // The key-down has taken the focus to the grid: the button it left does
    // nothing more with the key.
    return qobject_cast<QAbstractButton*>(watched) != nullptr;
}

// The window system turns a press of the Menu key into a menu request
// too, before the press itself on X11; by the time the press comes, the
// popup menu has the keyboard. The key-down comes first, then the menu of
// the control that has the focus after it.
bool KeyTranslator::menuKeyPressed(const QObject* watched, const QContextMenuEvent& menu) {
    if (menuKeys_.menuRequested()) {
        const DialogKey action =
            dialogKeyOf(controlKindOf(watched), DialogKeyName::Menu, DialogKeyModifiers{});
        raiseKeyDown(kApplicationsKey, keyDownGoesToGrid(action));
    }
    openFocusedControlsMenu(menu.globalPos(), menu.modifiers());
    return true;
}

void KeyTranslator::raiseKeyDown(uint key, bool takesFocus) {
    keyDownTakesFocus_ = takesFocus;
    emit keyDown(key);
    keyDownTakesFocus_ = true;
}

void KeyTranslator::openFocusedControlsMenu(const QPoint& globalPosition,
                                            Qt::KeyboardModifiers modifiers) {
    QWidget* target = focusedControl();
    QContextMenuEvent request(QContextMenuEvent::Keyboard, target->mapFromGlobal(globalPosition),
                              globalPosition, modifiers);
    resendingMenuRequest_ = true;
    QCoreApplication::sendEvent(target, &request);
    resendingMenuRequest_ = false;
}

// The next (or previous) control in the tab order that takes the focus by
// Tab, round to the first.
void KeyTranslator::moveFocus(bool forward) {
    QWidget* start = focusedControl();
    QWidget* candidate = start;
    do {
        candidate = forward ? candidate->nextInFocusChain() : candidate->previousInFocusChain();
        if (candidate->window() == &window_ && candidate->isVisible() && candidate->isEnabled() &&
            (candidate->focusPolicy() & Qt::TabFocus) && candidate->focusProxy() == nullptr) {
            candidate->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    } while (candidate != start);
}

void KeyTranslator::raiseKeyDowns(const std::vector<NativeKeyPress>& presses) {
    for (const NativeKeyPress& press : presses) {
        raiseKeyDown(services_.virtualKeyOfKeyEvent(press.scanCode, press.virtualKey), true);
    }
}

void KeyTranslator::prepareFirstKey() {
    firstKeyAsked_ = true;
    prepareNow();
}

void KeyTranslator::prepareWhenActive() {
    if (!firstKeyAsked_ || firstKeyPrepared_ || preparationAwaited_) {
        return;
    }
    preparationAwaited_ = true;
    // Once the window has painted what the activation changed: the
    // activation gives the focus to a control only after this, and the
    // window shows it first.
    PaintingSettled::then(window_, [self = QPointer<KeyTranslator>(this)] {
        if (self != nullptr) {
            self->prepareNow();
        }
    });
}

void KeyTranslator::prepareNow() {
    preparationAwaited_ = false;
    if (firstKeyPrepared_ || !window_.isActiveWindow()) {
        return;
    }
    firstKeyPrepared_ = true;
    prepareInputMethod(services_);
    if (keyPressWatch_ != nullptr) {
        keyPressWatch_->prepare();
    }
}

void KeyTranslator::previewKey(const QKeyEvent& event, bool keyDownDue, bool takesFocus) {
    const unsigned virtualKey =
        services_.virtualKeyOfKeyEvent(event.nativeScanCode(), event.nativeVirtualKey());
    if (keyDownDue) {
        raiseKeyDown(virtualKey, takesFocus);
    }
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    const bool altGr = (modifiers & Qt::GroupSwitchModifier) ||
                       ((modifiers & Qt::AltModifier) && (modifiers & Qt::ControlModifier));
    if ((modifiers & Qt::AltModifier) && !altGr) {
        return;  // a system key: no character event
    }
    if (isDeadKey(event.key()) || event.key() == Qt::Key_Delete) {
        return;  // types nothing by itself
    }
    const unsigned shiftState = (modifiers & Qt::ShiftModifier ? kShiftBit : 0) |
                                (modifiers & Qt::ControlModifier ? kCtrlBit : 0) |
                                (altGr ? kAltGrState : 0);
    // The key column's rule, where the key's code and not its keymap
    // decides what it types.
    if (const auto ruled = characterOfKeyCode(virtualKey, shiftState)) {
        postCharacters(QString::fromUcs4(&*ruled, 1));
        return;
    }
    postCharacters(event.text());
}

void KeyTranslator::postCharacters(const QString& text) {
    for (const char32_t character : text.toUcs4()) {
        if (const auto code = services_.unicodeToAnsi(character)) {
            QCoreApplication::postEvent(this, new CharacterEvent(*code));
        }
    }
}

bool KeyTranslator::event(QEvent* event) {
    if (event->type() == CharacterEvent::type()) {
        emit keyPress(static_cast<CharacterEvent*>(event)->code());
        return true;
    }
    return QObject::event(event);
}

}  // namespace garbolin::ui
