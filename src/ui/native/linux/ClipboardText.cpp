// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/ClipboardText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <memory>
#include <utility>

namespace garbolin::ui {

namespace {

// How long a text waits for its owner's window to have the keyboard again.
constexpr int kFocusPatienceMs = 1000;

void putOnClipboard(const QString& text) {
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

// A Wayland compositor takes the clipboard only from the client whose
// surface has the keyboard (KWin drops it otherwise): a copy chosen from a
// menu comes while the menu's popup still has it, or nothing does, the
// popup just closed. The text then waits for the owner's window to have the
// keyboard again, for a moment at most.
bool waitsForFocus(const QWindow* ownerWindow) {
    const QWindow* focused = QGuiApplication::focusWindow();
    if (ownerWindow == nullptr || focused == ownerWindow) {
        return false;
    }
    return focused != nullptr ||
           QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

}  // namespace

void setClipboardText(QWidget* owner, const QString& text) {
    QWindow* ownerWindow = owner != nullptr ? owner->window()->windowHandle() : nullptr;
    if (!waitsForFocus(ownerWindow)) {
        putOnClipboard(text);
        return;
    }
    // Owned by the owner, so that nothing is left behind when it goes; the
    // first of the focus and the moment's end puts the text there.
    auto* pending = new QObject(owner);
    const QPointer<QWindow> window = ownerWindow;
    const auto done = std::make_shared<bool>(false);
    const auto put = [pending, text, done] {
        if (!std::exchange(*done, true)) {
            putOnClipboard(text);
            pending->deleteLater();
        }
    };
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, pending,
                     [window, put](QWindow* focused) {
                         if (focused != nullptr && focused == window) {
                             put();
                         }
                     });
    QTimer::singleShot(kFocusPatienceMs, pending, put);
}

}  // namespace garbolin::ui
