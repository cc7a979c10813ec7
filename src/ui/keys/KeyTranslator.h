// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <memory>
#include <vector>

#include "keys/PendingKeyPresses.h"
#include "platform/SystemServices.h"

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

  signals:
    void keyDown(uint key);
    void keyPress(uchar code);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

  private:
    static void acceptInputMethods(QWidget& window);
    bool isKeyTarget(const QObject* watched) const;
    // The control that has the focus, or the window when none has.
    QWidget* focusedControl() const;
    // A key event of the window's key target; returns whether it is done
    // with.
    bool keyEvent(QObject* watched, QEvent& event);
    bool keyPressed(QObject* watched, const QKeyEvent& key);
    bool menuKeyPressed(const QContextMenuEvent& menu);
    void openFocusedControlsMenu(const QPoint& globalPosition, Qt::KeyboardModifiers modifiers);
    void moveFocus(bool forward);
    void previewKey(const QKeyEvent& event, bool raiseKeyDown);
    void raiseKeptKeyDowns(const std::vector<NativeKeyPress>& presses);
    void postCharacters(const QString& text);

    QWidget& window_;
    const QWidget& grid_;
    SystemServices& services_;
    PendingKeyPresses pendingPresses_;
    std::unique_ptr<KeyPressWatch> keyPressWatch_;
    // The Menu key's key-down, raised by whichever of its two events came
    // first: its key press, or the menu request the window system makes
    // of it.
    bool menuKeyDownByPress_ = false;
    bool menuKeyDownByRequest_ = false;
    bool resendingMenuRequest_ = false;
};

}  // namespace garbolin::ui
