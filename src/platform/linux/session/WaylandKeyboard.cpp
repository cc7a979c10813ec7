// SPDX-License-Identifier: GPL-3.0-or-later
#include "WaylandKeyboard.h"

#include <poll.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>
#include <utility>

#include "WaylandClient.h"
#include "platform/linux/keymap/XkbLog.h"

namespace garbolin::linux_backend {

CompositorKeymap::CompositorKeymap(XkbMessages* messages)
    : context_(xkb_context_new(XKB_CONTEXT_NO_ENVIRONMENT_NAMES)) {
    routeXkbLog(context_.get(), messages);
}

void CompositorKeymap::takeKeymap(std::uint32_t format, int fd, std::uint32_t announced) {
    if (fd < 0) {
        return;
    }
    // Reading a mapped page past the end of the file ends the program
    // (SIGBUS): the size the compositor announces counts only as far as
    // the file goes.
    struct stat info {};
    const bool file = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0;
    const std::size_t size =
        file ? std::min<std::size_t>(announced, static_cast<std::size_t>(info.st_size)) : 0;
    void* data = MAP_FAILED;
    if (format == WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1 && size > 0 && context_) {
        data = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    }
    ::close(fd);
    if (data == MAP_FAILED) {
        return;
    }
    // Its group names are asked about next: the registry is read while
    // the keymap is compiled.
    layouts_.expect();
    // The text ends in a zero byte, which is no part of it.
    const char* text = static_cast<const char*>(data);
    XkbKeymapPtr keymap(xkb_keymap_new_from_buffer(context_.get(), text, ::strnlen(text, size),
                                                   XKB_KEYMAP_FORMAT_TEXT_V1,
                                                   XKB_KEYMAP_COMPILE_NO_FLAGS));
    ::munmap(data, size);
    if (keymap) {
        keymap_ = std::move(keymap);
        state_.reset(xkb_state_new(keymap_.get()));
    }
}

void CompositorKeymap::takeModifiers(std::uint32_t depressed, std::uint32_t latched,
                                     std::uint32_t locked, std::uint32_t group) {
    group_ = group;
    if (state_) {
        xkb_state_update_mask(state_.get(), depressed, latched, locked, 0, 0, group);
    }
}

NativeKeyPress CompositorKeymap::pressOf(std::uint32_t evdevKey) const {
    // XKB's key codes are the kernel's plus 8.
    const xkb_keycode_t keycode = evdevKey + 8;
    return {keycode, state_ ? xkb_state_key_get_one_sym(state_.get(), keycode) : XKB_KEY_NoSymbol};
}

namespace {

// The objects exist only when the library is loaded.
struct Disconnect {
    void operator()(wl_display* display) const { WaylandClient::get()->displayDisconnect(display); }
};
struct DestroyQueue {
    void operator()(wl_event_queue* queue) const { WaylandClient::get()->eventQueueDestroy(queue); }
};
struct DestroyProxy {
    template <typename Proxy>
    void operator()(Proxy* proxy) const {
        WaylandClient::get()->destroy(proxy);
    }
};
using DisplayPtr = std::unique_ptr<wl_display, Disconnect>;
using QueuePtr = std::unique_ptr<wl_event_queue, DestroyQueue>;
using RegistryPtr = std::unique_ptr<wl_registry, DestroyProxy>;
using SeatPtr = std::unique_ptr<wl_seat, DestroyProxy>;
using KeyboardPtr = std::unique_ptr<wl_keyboard, DestroyProxy>;

// The first seat and its keyboard, on an event queue of their own. The
// members go in the reverse order of their declaration: the proxies
// before their queue, the queue before the display it belongs to (which
// goes only when it is ours).
struct Connection {
    explicit Connection(XkbMessages* messages) : keymap(messages) {}
    DisplayPtr ownDisplay;
    wl_display* display = nullptr;
    QueuePtr queue;
    RegistryPtr registry;
    SeatPtr seat;
    KeyboardPtr keyboard;
    CompositorKeymap keymap;
    std::vector<NativeKeyPress> presses;
};

void onKeymap(void* data, wl_keyboard*, std::uint32_t format, std::int32_t fd, std::uint32_t size) {
    static_cast<Connection*>(data)->keymap.takeKeymap(format, fd, size);
}
void onEnter(void*, wl_keyboard*, std::uint32_t, wl_surface*, wl_array*) {}
void onLeave(void*, wl_keyboard*, std::uint32_t, wl_surface*) {}
void onKey(void* data, wl_keyboard*, std::uint32_t, std::uint32_t, std::uint32_t key,
           std::uint32_t state) {
    auto* connection = static_cast<Connection*>(data);
    // Kept for the toolkit's window to account for; a program that never
    // asks keeps only the latest few.
    constexpr std::size_t kKeptPresses = 64;
    if (state == WL_KEYBOARD_KEY_STATE_PRESSED) {
        if (connection->presses.size() == kKeptPresses) {
            connection->presses.erase(connection->presses.begin());
        }
        connection->presses.push_back(connection->keymap.pressOf(key));
    }
}
void onModifiers(void* data, wl_keyboard*, std::uint32_t, std::uint32_t depressed,
                 std::uint32_t latched, std::uint32_t locked, std::uint32_t group) {
    static_cast<Connection*>(data)->keymap.takeModifiers(depressed, latched, locked, group);
}
void onRepeatInfo(void*, wl_keyboard*, std::int32_t, std::int32_t) {}
constexpr wl_keyboard_listener kKeyboardListener = {onKeymap, onEnter,     onLeave,
                                                    onKey,    onModifiers, onRepeatInfo};

void onCapabilities(void* data, wl_seat* seat, std::uint32_t capabilities) {
    auto* connection = static_cast<Connection*>(data);
    if ((capabilities & WL_SEAT_CAPABILITY_KEYBOARD) != 0 && !connection->keyboard) {
        const WaylandClient& wayland = *WaylandClient::get();
        connection->keyboard.reset(wayland.getKeyboard(seat));
        wayland.addListener(connection->keyboard.get(), &kKeyboardListener, connection);
    }
}
void onSeatName(void*, wl_seat*, const char*) {}
constexpr wl_seat_listener kSeatListener = {onCapabilities, onSeatName};

void onGlobal(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
              std::uint32_t version) {
    auto* connection = static_cast<Connection*>(data);
    const WaylandClient& wayland = *WaylandClient::get();
    if (std::strcmp(interface, wayland.seatInterface->name) != 0 || connection->seat) {
        return;
    }
    // Version 2 brings the seat's name event, which the listener has.
    connection->seat.reset(static_cast<wl_seat*>(
        wayland.bind(registry, name, wayland.seatInterface, std::min<std::uint32_t>(version, 5))));
    wayland.addListener(connection->seat.get(), &kSeatListener, connection);
}
void onGlobalRemove(void*, wl_registry*, std::uint32_t) {}
constexpr wl_registry_listener kRegistryListener = {onGlobal, onGlobalRemove};

// Follows the compositor's keymap, group and presses: each question reads
// the events that came since the last.
class CompositorLayoutWatch : public LayoutWatch {
  public:
    explicit CompositorLayoutWatch(std::unique_ptr<Connection> connection)
        : connection_(std::move(connection)) {}

    std::optional<LayoutNames> current() const override {
        if (!roundTrip()) {
            return std::nullopt;
        }
        return connection_->keymap.activeLayout();
    }

    std::optional<xkb_layout_index_t> activeGroup() const override {
        if (!roundTrip()) {
            return std::nullopt;
        }
        return connection_->keymap.group();
    }

    bool seesKeyPresses() const override { return true; }

    std::vector<NativeKeyPress> takeKeyPresses() const override {
        // What has been read from the connection so far, without waiting:
        // the toolkit reads the same messages for its own key events.
        WaylandClient::get()->displayDispatchQueuePending(connection_->display,
                                                          connection_->queue.get());
        return std::exchange(connection_->presses, {});
    }

  private:
    bool roundTrip() const {
        return WaylandClient::get()->displayRoundtripQueue(connection_->display,
                                                           connection_->queue.get()) >= 0;
    }

    std::unique_ptr<Connection> connection_;
};

// Reads the connection's events into its queue until the seat's keyboard
// has given its keymap or `deadline` has passed; false when the connection
// fails. Another thread (the toolkit's) may read the same connection: the
// reading is shared, each reader dispatches its own queue.
bool waitForKeymap(Connection& connection, std::chrono::steady_clock::time_point deadline) {
    const WaylandClient& wayland = *WaylandClient::get();
    wl_display* display = connection.display;
    wl_event_queue* queue = connection.queue.get();
    while (!connection.keymap.keymap()) {
        if (wayland.displayPrepareReadQueue(display, queue) != 0) {
            if (wayland.displayDispatchQueuePending(display, queue) < 0) {
                return false;
            }
            continue;
        }
        wayland.displayFlush(display);
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd events{wayland.displayGetFd(display), POLLIN, 0};
        if (left.count() <= 0 || ::poll(&events, 1, static_cast<int>(left.count())) <= 0) {
            wayland.displayCancelRead(display);
            return true;
        }
        if (wayland.displayReadEvents(display) < 0 ||
            wayland.displayDispatchQueuePending(display, queue) < 0) {
            return false;
        }
    }
    return true;
}

// The keyboard on the connection's display.
std::optional<ActiveKeyboard> keyboardOn(std::unique_ptr<Connection> connection) {
    wl_display* display = connection->display;
    const WaylandClient* wayland = WaylandClient::get();
    if (display == nullptr || wayland == nullptr) {
        return std::nullopt;
    }
    connection->queue.reset(wayland->displayCreateQueue(display));
    // The registry, and through it the seat and the keyboard, on our queue.
    auto* wrapper = static_cast<wl_display*>(wayland->proxyCreateWrapper(display));
    if (!connection->queue || wrapper == nullptr) {
        return std::nullopt;
    }
    wayland->proxySetQueue(reinterpret_cast<wl_proxy*>(wrapper), connection->queue.get());
    connection->registry.reset(wayland->getRegistry(wrapper));
    wayland->proxyWrapperDestroy(wrapper);
    wayland->addListener(connection->registry.get(), &kRegistryListener, connection.get());
    // The globals, the seat's capabilities, then the keyboard's keymap.
    constexpr int kRoundTrips = 3;
    for (int i = 0; i < kRoundTrips && !connection->keymap.keymap(); ++i) {
        if (wayland->displayRoundtripQueue(display, connection->queue.get()) < 0) {
            return std::nullopt;
        }
    }
    // A seat may have no keyboard yet at start (a compositor that adds its
    // devices as they appear): it is given a moment to get one.
    if (!connection->keymap.keymap() && connection->seat &&
        !waitForKeymap(*connection, std::chrono::steady_clock::now() + kKeyboardPatience)) {
        return std::nullopt;
    }
    xkb_keymap* keymap = connection->keymap.keymap();
    if (!keymap) {
        return std::nullopt;
    }
    LayoutNames names = connection->keymap.activeLayout();
    ActiveKeyboard keyboard{XkbKeymapPtr(xkb_keymap_ref(keymap)), connection->keymap.group(),
                            // The keymap does not tell the model.
                            "pc105", std::move(names.layout), std::move(names.variant), nullptr};
    keyboard.watch = std::make_unique<CompositorLayoutWatch>(std::move(connection));
    return keyboard;
}

}  // namespace

std::optional<ActiveKeyboard> keyboardFromCompositor(wl_display* display,
                                                     XkbMessages* xkbMessages) {
    auto connection = std::make_unique<Connection>(xkbMessages);
    connection->display = display;
    return keyboardOn(std::move(connection));
}

std::optional<ActiveKeyboard> keyboardFromCompositor(const std::string& displayName,
                                                     XkbMessages* xkbMessages) {
    const WaylandClient* wayland = WaylandClient::get();
    if (wayland == nullptr) {
        return std::nullopt;
    }
    auto connection = std::make_unique<Connection>(xkbMessages);
    connection->ownDisplay.reset(wayland->displayConnect(displayName.c_str()));
    connection->display = connection->ownDisplay.get();
    return keyboardOn(std::move(connection));
}

}  // namespace garbolin::linux_backend
