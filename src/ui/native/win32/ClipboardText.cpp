// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/ClipboardText.h"

#include <windows.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QString>
#include <QWidget>
#include <cstring>

namespace garbolin::ui {

namespace {

// Another program may hold the clipboard for a moment.
bool openClipboard(HWND owner) {
    for (int attempt = 0; attempt < 10; ++attempt) {
        if (OpenClipboard(owner) != 0) {
            return true;
        }
        Sleep(20);
    }
    return false;
}

// The text as CF_UNICODETEXT (from which the system makes CF_TEXT and
// CF_OEMTEXT when a program asks for them): UTF-16 ended by a null.
bool setUnicodeText(HWND owner, const QString& text) {
    const std::size_t bytes = (static_cast<std::size_t>(text.size()) + 1) * sizeof(char16_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (memory == nullptr) {
        return false;
    }
    if (void* data = GlobalLock(memory)) {
        std::memcpy(data, text.utf16(), bytes);  // utf16() ends with a null
        GlobalUnlock(memory);
    } else {
        GlobalFree(memory);
        return false;
    }
    if (!openClipboard(owner)) {
        GlobalFree(memory);
        return false;
    }
    EmptyClipboard();
    const bool set = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
    if (!set) {
        GlobalFree(memory);  // the clipboard owns it only once set
    }
    CloseClipboard();
    return set;
}

}  // namespace

void setClipboardText(QWidget* owner, const QString& text) {
    HWND window = owner != nullptr ? reinterpret_cast<HWND>(owner->window()->winId()) : nullptr;
    if (!setUnicodeText(window, text)) {
        QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
    }
}

}  // namespace garbolin::ui
