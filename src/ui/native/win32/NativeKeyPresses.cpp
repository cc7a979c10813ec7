// SPDX-License-Identifier: GPL-3.0-or-later
#include "keys/NativeKeyPresses.h"

#include <windows.h>

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QWidget>

#include "keys/WindowsKeyMessages.h"

namespace garbolin::ui {

namespace {

// Reads the window's key messages as the event loop takes them from the
// queue, before the toolkit's key handling: it drops a dead key's key-down
// when a dead-character message follows it.
class Win32KeyPressFilter final : public KeyPressWatch, public QAbstractNativeEventFilter {
  public:
    Win32KeyPressFilter(const QWidget& window, PendingKeyPresses& pending, DueKeyDowns due)
        : window_(window), messages_(pending), due_(std::move(due)) {
        pending.setEveryPressRecorded();
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~Win32KeyPressFilter() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
    Win32KeyPressFilter(const Win32KeyPressFilter&) = delete;
    Win32KeyPressFilter& operator=(const Win32KeyPressFilter&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message,
                           qintptr* /*result*/) override {
        if (eventType != "windows_generic_MSG") {
            return false;
        }
        const MSG& msg = *static_cast<const MSG*>(message);
        if (msg.message < WM_KEYFIRST || msg.message > WM_KEYLAST || msg.hwnd == nullptr ||
            msg.hwnd != reinterpret_cast<HWND>(window_.internalWinId())) {
            return false;
        }
        const std::vector<NativeKeyPress> due =
            messages_.message(msg.message, msg.wParam, msg.lParam, msg.time);
        if (!due.empty()) {
            due_(due);
        }
        return false;
    }

  private:
    const QWidget& window_;
    WindowsKeyMessages messages_;
    DueKeyDowns due_;
};

}  // namespace

std::unique_ptr<KeyPressWatch> watchNativeKeyPresses(const QWidget& window,
                                                     SystemServices& /*services*/,
                                                     PendingKeyPresses& pending, DueKeyDowns due) {
    return std::make_unique<Win32KeyPressFilter>(window, pending, std::move(due));
}

}  // namespace garbolin::ui
