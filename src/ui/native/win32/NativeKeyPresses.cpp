// SPDX-License-Identifier: GPL-3.0-or-later
#include "keys/NativeKeyPresses.h"

#include <windows.h>

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QWidget>
#include <bitset>
#include <utility>

#include "keys/WindowsKeyMessages.h"

namespace garbolin::ui {

namespace {

// Reads the window's key messages as the event loop takes them from the
// queue, before the toolkit's key handling: it drops a dead key's key-down
// when a dead-character message follows it.
class Win32KeyPressFilter final : public KeyPressWatch, public QAbstractNativeEventFilter {
  public:
    // `messages_` keeps working on `pending`, and `window_` is a reference, so both the window and
    // `pending` must outlive the watch.
    Win32KeyPressFilter(const QWidget& window, PendingKeyPresses& pending, DueKeyDowns due)
        : window_(window), messages_(pending), due_(std::move(due)) {
        // Set before the filter is installed, so that the mark stands before the first message can
        // come through.
        pending.setEveryPressRecorded();
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    // The application holds only a plain pointer to the filter, so it is taken out here; the
    // application object must still exist then.
    ~Win32KeyPressFilter() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
    Win32KeyPressFilter(const Win32KeyPressFilter&) = delete;
    Win32KeyPressFilter& operator=(const Win32KeyPressFilter&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message,
                           qintptr* /*result*/) override {
        if (eventType != "windows_generic_MSG") {
            return false;
        }
        MSG& msg = *static_cast<MSG*>(message);
        if (msg.message < WM_KEYFIRST || msg.message > WM_KEYLAST || msg.hwnd == nullptr ||
            msg.hwnd != reinterpret_cast<HWND>(window_.internalWinId())) {
            return false;
        }
        if (isComposedKeyDown(msg)) {
            return dispatchComposedKeyDown(msg);
        }
        if (msg.message == WM_KEYUP || msg.message == WM_SYSKEYUP) {
            keyReleased(msg);
        } else if (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) {
            down_.set(msg.wParam & 0xFF);
            lastRelease_ = {};
        }
        read(msg);
        return false;
    }

  private:
    void read(const MSG& msg) {
        const std::vector<NativeKeyPress> due =
            messages_.message(msg.message, msg.wParam, msg.lParam, msg.time);
        if (!due.empty()) {
            due_(due);
        }
    }

    // An input method on the X server under Wine takes the presses of a
    // dead key and of the key after it to itself, and Wine then sends the
    // composed character as the key-down of no key (VK_NONAME, scan code
    // 0), while the releases come with the keys' own codes. The toolkit
    // keeps a record of that key-down which no release clears, and takes
    // every later composed key-down for its repetition, with the first
    // composed character as its text.
    static bool isComposedKeyDown(const MSG& msg) {
        return msg.message == WM_KEYDOWN && msg.wParam == VK_NONAME &&
               WindowsKeyMessages::scanCodeOf(msg.lParam) == 0;
    }

    // The composed character is queued from the original message first, as
    // the input method gave it. The key-down then goes on as that of the
    // key that composed it: the key whose release is queued already with
    // no key-down of its own, else the key of the character's base letter
    // (E for \u00e9). Its release then ends the toolkit's record.
    bool dispatchComposedKeyDown(MSG& msg) {
        TranslateMessage(&msg);
        MSG release{};
        if (PeekMessageW(&release, msg.hwnd, WM_KEYUP, WM_KEYUP, PM_NOREMOVE) != 0 &&
            !down_.test(release.wParam & 0xFF)) {
            msg.wParam = release.wParam;
            msg.lParam = (msg.lParam & ~kScanCodeBits) | (release.lParam & kScanCodeBits);
        } else if (const UINT key = keyOfBaseLetter(msg.hwnd); key != 0) {
            msg.wParam = key;
            msg.lParam = (msg.lParam & ~kScanCodeBits) |
                         static_cast<LPARAM>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC) << 16);
        } else {
            // The release will come with the key's own code: it goes on
            // as VK_NONAME's.
            composedDown_ = true;
        }
        down_.set(msg.wParam & 0xFF);
        read(msg);
        DispatchMessageW(&msg);
        return true;
    }

    // The key of the base letter of the queued character, from the
    // character's canonical decomposition; 0 when there is none.
    static UINT keyOfBaseLetter(HWND window) {
        MSG character{};
        if (PeekMessageW(&character, window, WM_CHAR, WM_CHAR, PM_NOREMOVE) == 0) {
            return 0;
        }
        const auto composed = static_cast<wchar_t>(character.wParam);
        wchar_t decomposed[8] = {};
        if (NormalizeString(NormalizationD, &composed, 1, decomposed, 8) < 2) {
            return 0;
        }
        const SHORT key = VkKeyScanW(decomposed[0]);
        return key == -1 ? 0 : static_cast<UINT>(key & 0xFF);
    }

    // A release with no key-down: the input method took the press (a dead
    // key's, or that of the key after it). A release handed over a second
    // time is left as it is.
    void keyReleased(MSG& msg) {
        if (msg.wParam == lastRelease_.first && msg.lParam == lastRelease_.second) {
            return;
        }
        const unsigned key = msg.wParam & 0xFF;
        if (down_.test(key)) {
            down_.reset(key);
        } else if (composedDown_) {
            composedDown_ = false;
            down_.reset(VK_NONAME);
            msg.wParam = VK_NONAME;
        } else if (key >= VK_OEM_1 && key <= VK_OEM_8) {
            raiseKeptDeadKey(msg);
        }
        lastRelease_ = {msg.wParam, msg.lParam};
    }

    // The release of a punctuation key (where the layouts have their dead
    // keys) whose press never came: the input method took a dead key's
    // press, and Wine's keyboard calls do not tell the key for a dead one.
    // Its key-down is raised now, as for the key-down and dead character
    // that Windows sends for a dead key.
    void raiseKeptDeadKey(const MSG& release) {
        constexpr LPARAM kReleaseBits = static_cast<LPARAM>(0xC0000000U);
        MSG press = release;
        press.message = WM_KEYDOWN;
        press.lParam = release.lParam & ~kReleaseBits;
        read(press);
        press.message = WM_DEADCHAR;
        press.wParam = 0;
        read(press);
    }

    static constexpr LPARAM kScanCodeBits = 0x01FF0000;

    const QWidget& window_;
    WindowsKeyMessages messages_;
    DueKeyDowns due_;
    std::bitset<256> down_;      // the keys whose key-down came, not their release
    bool composedDown_ = false;  // a composed key-down went on as VK_NONAME
    std::pair<WPARAM, LPARAM> lastRelease_;
};

}  // namespace

std::unique_ptr<KeyPressWatch> watchNativeKeyPresses(const QWidget& window,
                                                     SystemServices& /*services*/,
                                                     PendingKeyPresses& pending, DueKeyDowns due) {
    return std::make_unique<Win32KeyPressFilter>(window, pending, std::move(due));
}

}  // namespace garbolin::ui
