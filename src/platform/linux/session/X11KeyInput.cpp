// SPDX-License-Identifier: GPL-3.0-or-later
#include "X11KeyInput.h"

#include <xkbcommon/xkbcommon-x11.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "XcbXkb.h"
#include "platform/linux/keymap/XkbHandles.h"

namespace garbolin::linux_backend {

namespace {

// Queues the key presses that reach the active window, each with its key code and keysym, until
// takeKeyPresses() hands the queue over and empties it. The keymap and the state built from it are
// made only when needed, by prepare() or by the first press that finds no state.
// windowSystemEvent() also sees the XKB notifications, which drop both, so that the next use
// builds them from the server's new keymap.
class X11KeyInput final : public NativeKeyInput {
  public:
    X11KeyInput(xcb_connection_t* connection, xkb_keymap* startKeymap) : connection_(connection) {
        // Takes a reference of its own, so the caller may release its keymap at any time.
        if (startKeymap != nullptr) {
            keymap_.reset(xkb_keymap_ref(startKeymap));
        }
        xkb_x11_setup_xkb_extension(
            connection_, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
            XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, &xkbFirstEvent_, nullptr);
    }

    void windowSystemEvent(const void* message, std::uintptr_t activeWindow) override {
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The top bit marks an event sent with SendEvent; masked off, 0x82 and 0x02 both count as
        // a key press.
        const std::uint8_t type = event->response_type & 0x7F;
        if (type == XCB_KEY_PRESS) {
            const auto* press = static_cast<const xcb_key_press_event_t*>(message);
            if (activeWindow != 0 && press->event == activeWindow) {
                presses_.push_back({press->detail, keysym(press->detail, press->state)});
            }
        } else if (xkbFirstEvent_ != 0 && type == xkbFirstEvent_) {
            // Every XKB event starts with the same fields; xkbType tells
            // which event it is.
            const auto* xkb = static_cast<const xcb_xkb_new_keyboard_notify_event_t*>(message);
            // Other XKB events share this type, such as changes of the modifiers or group, and
            // need no new keymap: each press carries its own state.
            if (xkb->xkbType == XCB_XKB_NEW_KEYBOARD_NOTIFY || xkb->xkbType == XCB_XKB_MAP_NOTIFY) {
                dropKeymap();
            }
        }
    }

    std::vector<NativeKeyPress> takeKeyPresses() override { return std::exchange(presses_, {}); }

    void prepare() override {
        if (state_ == nullptr) {
            loadState();
        }
    }

  private:
    // A state of 0x2001 gives the modifier mask 0x01 (Shift) and the group (0x2001 >> 13) & 3 = 1,
    // the second. The update replaces every part of the state, so nothing carries over from the
    // press before. Without a keymap the press is still queued, with no symbol.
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
        // Null on failure, which leaves both pointers empty, so the next press or prepare() tries
        // again.
        keymap_.reset(xkb_x11_keymap_new_from_device(context_.get(), connection_, device,
                                                     XKB_KEYMAP_COMPILE_NO_FLAGS));
    }

    // The state must go with the keymap: loadState() runs only while there is no state, so one
    // left behind would keep translating by the old keymap.
    void dropKeymap() {
        state_.reset();
        keymap_.reset();
    }

    xcb_connection_t* connection_;
    std::uint8_t xkbFirstEvent_ = 0;
    XkbContextPtr context_;
    XkbKeymapPtr keymap_;
    XkbStatePtr state_;
    std::vector<NativeKeyPress> presses_;
};

}  // namespace

std::unique_ptr<NativeKeyInput> x11KeyInput(xcb_connection_t* connection, xkb_keymap* startKeymap) {
    if (connection == nullptr) {
        return nullptr;
    }
    return std::make_unique<X11KeyInput>(connection, startKeymap);
}

}  // namespace garbolin::linux_backend
