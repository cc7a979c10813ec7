// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/NativeMessageBox.h"

#include <windows.h>

#include <array>
#include <string>

namespace garbolin::ui {

namespace {

// The system's own message box, as the program's users know it: its
// buttons in the system's language, its sounds, owned by the window.
struct NativeButtons {
    // The exact set a request must ask for: compared as a whole with `request.buttons`, never as a
    // subset.
    QMessageBox::StandardButtons buttons;
    UINT style;
    // Listed in the order the system box shows them, since the position picks the default-button
    // flag: index 1 stands for MB_DEFBUTTON2 and index 2 for MB_DEFBUTTON3.
    std::array<QMessageBox::StandardButton, 3> order;
};

constexpr std::array<NativeButtons, 6> kNativeButtons{{
    {QMessageBox::Ok, MB_OK, {QMessageBox::Ok}},
    {QMessageBox::Ok | QMessageBox::Cancel, MB_OKCANCEL, {QMessageBox::Ok, QMessageBox::Cancel}},
    {QMessageBox::Yes | QMessageBox::No, MB_YESNO, {QMessageBox::Yes, QMessageBox::No}},
    {QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
     MB_YESNOCANCEL,
     {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel}},
    {QMessageBox::Retry | QMessageBox::Cancel,
     MB_RETRYCANCEL,
     {QMessageBox::Retry, QMessageBox::Cancel}},
    {QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore,
     MB_ABORTRETRYIGNORE,
     {QMessageBox::Abort, QMessageBox::Retry, QMessageBox::Ignore}},
}};

UINT iconStyle(QMessageBox::Icon icon) {
    switch (icon) {
        case QMessageBox::Information:
            return MB_ICONINFORMATION;
        case QMessageBox::Warning:
            return MB_ICONWARNING;
        case QMessageBox::Critical:
            return MB_ICONERROR;
        case QMessageBox::Question:
            return MB_ICONQUESTION;
        case QMessageBox::NoIcon:
            break;
    }
    // Adds no bits to the style, so the box comes up without an icon.
    return 0;
}

QMessageBox::StandardButton buttonOfResult(int result) {
    switch (result) {
        case IDOK:
            return QMessageBox::Ok;
        case IDCANCEL:
            return QMessageBox::Cancel;
        case IDYES:
            return QMessageBox::Yes;
        case IDNO:
            return QMessageBox::No;
        case IDRETRY:
            return QMessageBox::Retry;
        case IDABORT:
            return QMessageBox::Abort;
        case IDIGNORE:
            return QMessageBox::Ignore;
        // MessageBoxW returns 0 when it fails, which lands here: the caller then gets NoButton,
        // not an empty optional.
        default:
            return QMessageBox::NoButton;
    }
}

}  // namespace

std::optional<QMessageBox::StandardButton> showNativeMessageBox(QWidget* owner,
                                                                const MessageBoxRequest& request) {
    for (const NativeButtons& native : kNativeButtons) {
        if (native.buttons != request.buttons) {
            continue;
        }
        UINT style = native.style | iconStyle(request.icon);
        // A default in first place needs no flag, as MB_DEFBUTTON1 is zero. With Yes, No and
        // Cancel, a default of Cancel equals `order[2]` and adds MB_DEFBUTTON3.
        if (request.defaultButton == native.order[1]) {
            style |= MB_DEFBUTTON2;
        } else if (request.defaultButton == native.order[2]) {
            style |= MB_DEFBUTTON3;
        }
        // No owner: the box is modal for the thread's windows.
        HWND ownerWindow = nullptr;
        if (owner != nullptr) {
            // The owner may be a control inside a window; the box must be owned by the top-level
            // window, which is the one it disables.
            ownerWindow = reinterpret_cast<HWND>(owner->window()->winId());
        } else {
            style |= MB_TASKMODAL;
        }
        // Both strings are named locals because the box reads their buffers through bare pointers
        // until it closes.
        const std::wstring text = request.text.toStdWString();
        const std::wstring caption = request.caption.toStdWString();
        return buttonOfResult(MessageBoxW(ownerWindow, text.c_str(), caption.c_str(), style));
    }
    // Reached when no table row has exactly these buttons, say Ok with Retry; no box has been
    // shown then.
    return std::nullopt;
}

}  // namespace garbolin::ui
