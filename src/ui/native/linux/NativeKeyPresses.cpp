// SPDX-License-Identifier: GPL-3.0-or-later
#include "keys/NativeKeyPresses.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QGuiApplication>
#include <QWidget>

#include "base/NativeKeyInput.h"

namespace garbolin::ui {

namespace {

// Hands the services' key input the X server's events as the toolkit reads
// them, before it handles them, with the window whose presses count. On
// Wayland the services read the compositor's presses themselves and no
// event comes by this way.
class ToolkitEventForwarder final : public KeyPressWatch, public QAbstractNativeEventFilter {
  public:
    ToolkitEventForwarder(const QWidget& window, NativeKeyInput& input)
        : window_(window), input_(input) {
        qGuiApp->installNativeEventFilter(this);
    }
    ~ToolkitEventForwarder() override { qGuiApp->removeNativeEventFilter(this); }
    ToolkitEventForwarder(const ToolkitEventForwarder&) = delete;
    ToolkitEventForwarder& operator=(const ToolkitEventForwarder&) = delete;

    void prepare() override { input_.prepare(); }

    bool nativeEventFilter(const QByteArray& eventType, void* message,
                           qintptr* /*result*/) override {
        if (eventType == "xcb_generic_event_t") {
            input_.windowSystemEvent(message,
                                     window_.isActiveWindow() ? window_.internalWinId() : 0);
        }
        return false;  // the toolkit handles every event as before
    }

  private:
    const QWidget& window_;
    NativeKeyInput& input_;
};

}  // namespace

// On Linux the input method keeps presses to itself; the key events that
// follow tell which (see PendingKeyPresses), so nothing is due at once.
// The key translator takes the presses from the services' key input.
std::unique_ptr<KeyPressWatch> watchNativeKeyPresses(const QWidget& window,
                                                     SystemServices& services,
                                                     PendingKeyPresses& /*pending*/,
                                                     DueKeyDowns /*due*/) {
    NativeKeyInput* input = services.nativeKeyInput();
    if (input == nullptr) {
        return nullptr;
    }
    return std::make_unique<ToolkitEventForwarder>(window, *input);
}

}  // namespace garbolin::ui
