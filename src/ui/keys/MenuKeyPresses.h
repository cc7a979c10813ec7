// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace garbolin::ui {

// The Menu key comes as two events, in either order: its key press, and the
// menu request the window system makes of it (on X11 the request comes
// first, and by the time the press arrives the popup menu may have the
// keyboard). Its key-down is raised once, by whichever comes first.
class MenuKeyPresses {
  public:
    // A key press arrived; returns whether its key-down is still due (false
    // for the Menu key's press after its menu request raised it).
    bool pressed(bool menuKey);
    // The window system asked for a menu from the keyboard; returns whether
    // the Menu key's key-down is due now (false after its press raised it).
    bool menuRequested();

  private:
    enum class State { Idle, RaisedByPress, RaisedByRequest };
    State state_ = State::Idle;
};

}  // namespace garbolin::ui
