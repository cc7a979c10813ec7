// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <memory>
#include <vector>

#include "base/SystemServices.h"
#include "keys/DialogKeys.h"
#include "keys/MenuKeyPresses.h"
#include "keys/PendingKeyPresses.h"

class QContextMenuEvent;
class QKeyEvent;
class QWidget;

namespace garbolin::ui {

class KeyPressWatch;

// Turns the key events of a window into the window's key-down (a virtual
// key) and key-press (a code of the code page) events, in the order the
// window system would raise them: before any control sees the key, after
// the dialog keys (Tab, and the arrows and Enter on a button) have had
// their say, and with the key-downs of the presses an input method kept.
// The characters follow as posted events, after the key-down's handler.
class KeyTranslator : public QObject {
    Q_OBJECT
  public:
    // `grid` keeps Tab and the arrow keys for itself.
    KeyTranslator(QWidget& window, const QWidget& grid, SystemServices& services);
    ~KeyTranslator() override;

    // The key presses the window system has sent and the window has not
    // yet accounted for.
    PendingKeyPresses& pendingPresses() { return pendingPresses_; }

    // Whether the key-down being raised takes the focus to the grid: false
    // for a modifier, or a key of the focused control's own, on a control
    // other than the grid. True outside a key-down.
    bool keyDownTakesFocus() const { return keyDownTakesFocus_; }

    // Raises the key-downs of presses that come as no key event of their
    // own (a dead key the toolkit drops), in order.
    void raiseKeyDowns(const std::vector<NativeKeyPress>& presses);

    // Makes ready what the window's first key would otherwise wait for:
    // now when the window is active, else once it is and has painted what
    // its activation changed (the input method reads its tables only for
    // the active window's focused control). For a window that is on the
    // screen, while the program is idle.
    void prepareFirstKey();

  signals:
    void keyDown(uint key);
    void keyPress(uchar code);
    // After the key-down of the copy key for the characters alone.
    void copyCharacters();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

  private:
    bool isKeyTarget(const QObject* watched) const;
    ControlKind controlKindOf(const QObject* control) const;
    // The control that has the focus, or the window when none has.
    QWidget* focusedControl() const;
    // A key event of the window's key target; returns whether it is done
    // with.
    bool keyEvent(QObject* watched, QEvent& event);
    bool keyPressed(QObject* watched, const QKeyEvent& key);
    bool menuKeyPressed(const QObject* watched, const QContextMenuEvent& menu);
    void raiseKeyDown(uint key, bool takesFocus);
    void openFocusedControlsMenu(const QPoint& globalPosition, Qt::KeyboardModifiers modifiers);
    void moveFocus(bool forward);
    void previewKey(const QKeyEvent& event, bool keyDownDue, bool takesFocus);
    void postCharacters(const QString& text);
    // Prepares for the first key once the window's painting has settled,
    // when the window is active.
    void prepareWhenActive();
    // Prepares for the first key now, when the window is active.
    void prepareNow();

    QWidget& window_;
    const QWidget& grid_;
    SystemServices& services_;
    PendingKeyPresses pendingPresses_;
    std::unique_ptr<KeyPressWatch> keyPressWatch_;
    MenuKeyPresses menuKeys_;
    // The window's own menu request to the focused control is not the
    // window system's.
    bool resendingMenuRequest_ = false;
    bool keyDownTakesFocus_ = true;
    bool firstKeyAsked_ = false;       // prepareFirstKey was called
    bool firstKeyPrepared_ = false;    // and has been done
    bool preparationAwaited_ = false;  // once the painting has settled
};

}  // namespace garbolin::ui
