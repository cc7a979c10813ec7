// SPDX-License-Identifier: GPL-3.0-or-later
#include "keys/MenuKeyPresses.h"

namespace garbolin::ui {

bool MenuKeyPresses::pressed(bool menuKey) {
    const bool raisedByRequest = menuKey && state_ == State::RaisedByRequest;
    // A press that follows its own request closes the pair in Idle, so the held key's next press
    // raises again; another key's press also resets to Idle.
    state_ = menuKey && !raisedByRequest ? State::RaisedByPress : State::Idle;
    return !raisedByRequest;
}

bool MenuKeyPresses::menuRequested() {
    const bool due = state_ != State::RaisedByPress;
    state_ = due ? State::RaisedByRequest : State::Idle;
    return due;
}

}  // namespace garbolin::ui
