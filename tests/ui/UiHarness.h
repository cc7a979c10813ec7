// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window and the preview on scripted services, with the message
// boxes answered by the test instead of a user.

#include <QCoreApplication>
#include <QKeyEvent>
#include <QStringList>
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

// One step of a key script, "verb word word...": the words after the verb
// as hex codes or as text, by their place (1 is the first after the verb).
struct KeyScriptStep {
    explicit KeyScriptStep(const QString& step) : words(step.split(' ')) {}
    const QString& verb() const { return words.at(0); }
    quint32 hex(int place) const {
        return place < words.size() ? words.at(place).toUInt(nullptr, 16) : 0;
    }
    QString text(int place) const { return place < words.size() ? words.at(place) : QString(); }

    QStringList words;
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

// The same key as a keyboard sends it: the press of each modifier it is
// held with comes first (Ctrl, then Shift, then Alt), each to the control
// that has the focus at the time, and their releases after the key.
inline void pressWithModifiers(ui::TASCII& window, const KeyStroke& stroke) {
    struct Modifier {
        Qt::KeyboardModifier flag;
        int key;
        quint32 virtualKey;
    };
    const Modifier modifiers[] = {{Qt::ControlModifier, Qt::Key_Control, 0x11},
                                  {Qt::ShiftModifier, Qt::Key_Shift, 0x10},
                                  {Qt::AltModifier, Qt::Key_Alt, 0x12}};
    const auto target = [&window]() -> QWidget* {
        return window.focusWidget() != nullptr ? window.focusWidget() : &window;
    };
    Qt::KeyboardModifiers held;
    std::vector<Modifier> pressed;
    for (const Modifier& modifier : modifiers) {
        if (stroke.modifiers & modifier.flag) {
            held |= modifier.flag;
            QKeyEvent down(QEvent::KeyPress, modifier.key, held, 0, modifier.virtualKey, 0);
            QCoreApplication::sendEvent(target(), &down);
            QCoreApplication::processEvents();
            pressed.push_back(modifier);
        }
    }
    press(window, stroke);
    for (auto it = pressed.rbegin(); it != pressed.rend(); ++it) {
        QKeyEvent up(QEvent::KeyRelease, it->key, held, 0, it->virtualKey, 0);
        held &= ~it->flag;
        QCoreApplication::sendEvent(target(), &up);
    }
    QCoreApplication::processEvents();
}

}  // namespace garbolin::testing
