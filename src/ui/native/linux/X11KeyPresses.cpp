// SPDX-License-Identifier: GPL-3.0-or-later
#include "native/linux/X11KeyPresses.h"

#include <QtGui/qguiapplication_platform.h>
#include <xkbcommon/xkbcommon-x11.h>

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QGuiApplication>
#include <QWidget>

#include "keys/PendingKeyPresses.h"
#include "platform/linux/LinuxServices.h"
#include "platform/linux/keymap/XkbHandles.h"
#include "platform/linux/session/XcbXkb.h"

namespace garbolin::ui {

namespace {

// Watches the connection's events. The keysym of a press comes from the
// server's keymap and the press's own modifier and group bits, as the
// toolkit would compute it; the keymap is the one the services read at
// start (else fetched while the program is idle or when first needed), and
// fetched again after the server announces a new one. The filter selects no
// events itself: it relies on the toolkit's xcb platform having selected
// the XKB new-keyboard and map notifications on the connection, as it does
// to follow keymap changes.
class X11KeyPressFilter final : public KeyPressWatch, public QAbstractNativeEventFilter {
  public:
    X11KeyPressFilter(const QWidget& window, PendingKeyPresses& pending,
                      xcb_connection_t* connection, xkb_keymap* startKeymap)
        : window_(window), pending_(pending), connection_(connection) {
        if (startKeymap != nullptr) {
            keymap_.reset(xkb_keymap_ref(startKeymap));
        }
        xkb_x11_setup_xkb_extension(
            connection_, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
            XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, &xkbFirstEvent_, nullptr);
        qGuiApp->installNativeEventFilter(this);
    }
    ~X11KeyPressFilter() override { qGuiApp->removeNativeEventFilter(this); }
    X11KeyPressFilter(const X11KeyPressFilter&) = delete;
    X11KeyPressFilter& operator=(const X11KeyPressFilter&) = delete;

    void prepare() override {
        if (state_ == nullptr) {
            loadState();
        }
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message,
                           qintptr* /*result*/) override {
        if (eventType != "xcb_generic_event_t") {
            return false;
        }
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        const std::uint8_t type = event->response_type & 0x7F;
        if (type == XCB_KEY_PRESS) {
            const auto* press = static_cast<const xcb_key_press_event_t*>(message);
            if (press->event == window_.internalWinId() && window_.isActiveWindow()) {
                pending_.record({press->detail, keysym(press->detail, press->state)});
            }
        } else if (xkbFirstEvent_ != 0 && type == xkbFirstEvent_) {
            // Every XKB event starts with the same fields; xkbType tells
            // which event it is.
            const auto* xkb = static_cast<const xcb_xkb_new_keyboard_notify_event_t*>(message);
            if (xkb->xkbType == XCB_XKB_NEW_KEYBOARD_NOTIFY || xkb->xkbType == XCB_XKB_MAP_NOTIFY) {
                dropKeymap();
            }
        }
        return false;  // the toolkit handles every event as before
    }

  private:
    xkb_keysym_t keysym(xcb_keycode_t keycode, std::uint16_t state) {
        if (state_ == nullptr && !loadState()) {
            return XKB_KEY_NoSymbol;
        }
        // The core modifier bits are the keymap's eight real modifiers;
        // bits 13 and 14 hold the group.
        xkb_state_update_mask(state_.get(), state & 0xFF, 0, 0, 0, 0, (state >> 13) & 0x3);
        return xkb_state_key_get_one_sym(state_.get(), keycode);
    }

    // The state of the keymap in hand, the server's keymap fetched first
    // when there is none.
    bool loadState() {
        if (keymap_ == nullptr) {
            fetchKeymap();
        }
        if (keymap_ != nullptr) {
            state_.reset(xkb_state_new(keymap_.get()));
        }
        return state_ != nullptr;
    }

    void fetchKeymap() {
        if (context_ == nullptr) {
            context_.reset(xkb_context_new(XKB_CONTEXT_NO_FLAGS));
        }
        const std::int32_t device = xkb_x11_get_core_keyboard_device_id(connection_);
        if (context_ == nullptr || device < 0) {
            return;
        }
        keymap_.reset(xkb_x11_keymap_new_from_device(context_.get(), connection_, device,
                                                     XKB_KEYMAP_COMPILE_NO_FLAGS));
    }

    void dropKeymap() {
        state_.reset();
        keymap_.reset();
    }

    const QWidget& window_;
    PendingKeyPresses& pending_;
    xcb_connection_t* connection_;
    std::uint8_t xkbFirstEvent_ = 0;
    XkbContextPtr context_;
    XkbKeymapPtr keymap_;
    XkbStatePtr state_;
};

// The keymap that the Linux services read from the server (through the
// toolkit's connection), or null.
xkb_keymap* servicesKeymap(const SystemServices& services) {
    const auto* linuxServices = dynamic_cast<const linux_backend::LinuxServices*>(&services);
    const linux_backend::KeyboardMap* map =
        linuxServices != nullptr ? linuxServices->keyboardMap() : nullptr;
    return map != nullptr ? map->keymap() : nullptr;
}

}  // namespace

std::unique_ptr<KeyPressWatch> watchX11KeyPresses(const QWidget& window,
                                                  const SystemServices& services,
                                                  PendingKeyPresses& pending) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr) {
        return nullptr;
    }
    return std::make_unique<X11KeyPressFilter>(window, pending, x11->connection(),
                                               servicesKeymap(services));
}

}  // namespace garbolin::ui
