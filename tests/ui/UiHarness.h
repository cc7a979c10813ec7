// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window and the preview on scripted services, with the message
// boxes answered by the test instead of a user.

#include <QCoreApplication>
#include <QKeyEvent>
#include <deque>
#include <memory>
#include <vector>

#include "FakeServices.h"
#include "UnidadLetra.h"
#include "UnidadTabla.h"
#include "widgets/TMessageBox.h"

namespace garbolin::testing {

struct Harness {
    explicit Harness(FakeServices services = FakeServices())
        : fake(std::move(services)),
          window(fake, [this](QWidget* owner, const ui::MessageBoxRequest& request) {
              shown.push_back(request);
              owners.push_back(owner);
              if (answers.empty()) {
                  return request.defaultButton;
              }
              const auto answer = answers.front();
              answers.pop_front();
              return answer;
          }) {
        ASCII = &window;
        FormLetra = &preview;
        PressKeyHintShown = false;
    }
    ~Harness() {
        ASCII = nullptr;
        FormLetra = nullptr;
        PressKeyHintShown = false;
    }

    FakeServices fake;
    std::vector<ui::MessageBoxRequest> shown;
    std::vector<QWidget*> owners;
    std::deque<QMessageBox::StandardButton> answers;
    ui::TFormLetra preview;
    ui::TASCII window;
};

// One key as the window system delivers it: a key press to the focused
// control, then the release; the posted character is handled before
// returning.
struct KeyStroke {
    int key = 0;
    Qt::KeyboardModifiers modifiers;
    quint32 nativeVirtualKey = 0;
    QString text;
};

inline void press(ui::TASCII& window, const KeyStroke& stroke) {
    QWidget* target = window.focusWidget() != nullptr ? window.focusWidget() : &window;
    QKeyEvent down(QEvent::KeyPress, stroke.key, stroke.modifiers, 0, stroke.nativeVirtualKey, 0,
                   stroke.text);
    QCoreApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, stroke.key, stroke.modifiers, 0, stroke.nativeVirtualKey, 0,
                 stroke.text);
    QCoreApplication::sendEvent(target, &up);
    QCoreApplication::processEvents();
}

}  // namespace garbolin::testing
