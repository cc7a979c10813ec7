// SPDX-License-Identifier: GPL-3.0-or-later
#include "keys/KeyTranslator.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QWidget>

#include "keys/X11KeyPresses.h"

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

// What the window does with a key before any key-down is delivered: on a
// control other than the grid Tab moves the focus; on a focused button the
// arrow keys move the focus too (not with Alt), and Enter alone presses it;
// on the font list Alt+Down, Alt+Up and F4 open its list. Ctrl+Tab and
// Ctrl+Shift+Tab move the focus on every control, the grid included (which
// keeps Tab for itself), as Qt's controls that keep Tab do.
enum class DialogKey { None, MovesFocus, PressesButton, OpensList, FocusNext, FocusPrevious };

DialogKey dialogKeyOf(const QObject* control, const QKeyEvent& key, bool grid) {
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    const bool tab = key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab;
    if (tab && (modifiers & Qt::ControlModifier) && !(modifiers & Qt::AltModifier)) {
        const bool backwards = key.key() == Qt::Key_Backtab || (modifiers & Qt::ShiftModifier);
        return backwards ? DialogKey::FocusPrevious : DialogKey::FocusNext;
    }
    if (grid) {
        return DialogKey::None;  // the grid keeps Tab and the arrow keys for itself
    }
    if (tab) {
        return DialogKey::MovesFocus;
    }
    if (qobject_cast<const QComboBox*>(control) != nullptr) {
        const bool altArrow =
            (key.key() == Qt::Key_Down || key.key() == Qt::Key_Up) && modifiers == Qt::AltModifier;
        const bool f4 = key.key() == Qt::Key_F4 && modifiers == Qt::NoModifier;
        return altArrow || f4 ? DialogKey::OpensList : DialogKey::None;
    }
    if (qobject_cast<const QAbstractButton*>(control) == nullptr) {
        return DialogKey::None;
    }
    switch (key.key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
            return (modifiers & Qt::AltModifier) ? DialogKey::None : DialogKey::MovesFocus;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return modifiers == Qt::NoModifier ? DialogKey::PressesButton : DialogKey::None;
        default:
            return DialogKey::None;
    }
}

}  // namespace

KeyTranslator::KeyTranslator(QWidget& window, const QWidget& grid, SystemServices& services)
    : window_(window),
      grid_(grid),
      services_(services),
      keyPressWatch_(watchX11KeyPresses(window, pendingPresses_)) {
    qApp->installEventFilter(this);
    acceptInputMethods(window);
}

KeyTranslator::~KeyTranslator() = default;

void KeyTranslator::acceptInputMethods(QWidget& window) {
#if !defined(Q_OS_WIN)
    // The desktop's input method composes only for a control that accepts
    // input methods; on any other it hands a dead key on alone, the
    // key-down takes the focus to the grid, and the letter that follows no
    // longer composes there. So every control that can take the focus
    // accepts them. (Windows keeps a pending dead key in the thread's
    // keyboard state, whatever has the focus.)
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (control->focusPolicy() != Qt::NoFocus) {
            control->setAttribute(Qt::WA_InputMethodEnabled);
        }
    }
#else
    Q_UNUSED(window);
#endif
}

bool KeyTranslator::isKeyTarget(const QObject* watched) const {
    const auto* widget = qobject_cast<const QWidget*>(watched);
    if (widget == nullptr || widget->window() != &window_) {
        return false;
    }
    // The key goes first to the focused control; seeing it there only
    // keeps its later trip up to the parents from counting twice.
    return widget == focusedControl();
}

QWidget* KeyTranslator::focusedControl() const {
    QWidget* focused = window_.focusWidget();
    return focused != nullptr ? focused : &window_;
}

bool KeyTranslator::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::WindowDeactivate:
            if (watched == &window_) {
                pendingPresses_.clear();  // their releases go to another window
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
                   isKeyTarget(watched) && menuKeyPressed(menu);
        }
        default:
            return false;
    }
}

bool KeyTranslator::keyEvent(QObject* watched, QEvent& event) {
    switch (event.type()) {
        case QEvent::ShortcutOverride: {
            const auto& key = static_cast<QKeyEvent&>(event);
            raiseKeptKeyDowns(pendingPresses_.shortcutAsked(key.nativeScanCode()));
            return false;
        }
        case QEvent::KeyPress:
            return keyPressed(watched, static_cast<QKeyEvent&>(event));
        case QEvent::KeyRelease: {
            const auto& key = static_cast<QKeyEvent&>(event);
            raiseKeptKeyDowns(pendingPresses_.released(key.nativeScanCode()));
            return false;
        }
        case QEvent::InputMethod: {
            const QString text = static_cast<QInputMethodEvent&>(event).commitString();
            // The presses that composed the text come first.
            if (!text.isEmpty()) {
                raiseKeptKeyDowns(pendingPresses_.composed());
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
    raiseKeptKeyDowns(arrival.kept);
    const bool menuKey = key.key() == Qt::Key_Menu;
    const bool raisedByRequest = menuKey && menuKeyDownByRequest_;
    menuKeyDownByRequest_ = false;
    menuKeyDownByPress_ = menuKey && !raisedByRequest;
    switch (dialogKeyOf(watched, key, watched == &grid_)) {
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
        case DialogKey::None:
            break;
    }
    previewKey(key, !arrival.alreadyRaised && !raisedByRequest);
    // Shift+F10 asks for the menu of the control that has the focus, as the
    // Menu key does: after the key-down, so at the current cell of the grid.
    if (key.key() == Qt::Key_F10 && (key.modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier) {
        QWidget* target = focusedControl();
        const QRect cursor = target->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const QPoint inside = cursor.isValid() ? cursor.center() : target->rect().center();
        openFocusedControlsMenu(target->mapToGlobal(inside), key.modifiers());
        return true;
    }
    // The key-down has taken the focus to the grid: the button it left does
    // nothing more with the key.
    return qobject_cast<QAbstractButton*>(watched) != nullptr;
}

// The window system turns a press of the Menu key into a menu request
// too, before the press itself on X11; by the time the press comes, the
// popup menu has the keyboard. The key-down comes first, then the menu of
// the control that has the focus after it.
bool KeyTranslator::menuKeyPressed(const QContextMenuEvent& menu) {
    if (!menuKeyDownByPress_) {
        emit keyDown(kApplicationsKey);
        menuKeyDownByRequest_ = true;
    }
    menuKeyDownByPress_ = false;
    openFocusedControlsMenu(menu.globalPos(), menu.modifiers());
    return true;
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

void KeyTranslator::raiseKeptKeyDowns(const std::vector<NativeKeyPress>& presses) {
    for (const NativeKeyPress& press : presses) {
        emit keyDown(services_.virtualKeyOfKeyEvent(press.scanCode, press.virtualKey));
    }
}

void KeyTranslator::previewKey(const QKeyEvent& event, bool raiseKeyDown) {
    if (raiseKeyDown) {
        emit keyDown(
            services_.virtualKeyOfKeyEvent(event.nativeScanCode(), event.nativeVirtualKey()));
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
