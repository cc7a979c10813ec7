// SPDX-License-Identifier: GPL-3.0-or-later
#include "WaylandKeyboard.h"

#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "LayoutDescriptions.h"
#include "XkbLog.h"

namespace garbolin::linux_backend {

// Connects to a Wayland compositor as a client and turns the keymap and group it sends into an
// ActiveKeyboard. keyboardFromCompositor drives this with roundtrips, which run the listeners as a
// chain: a registry global binds the seat, the seat's capabilities fetch the keyboard, and the
// keyboard's events fill the CompositorKeymap. The listeners share one Connection on the heap
// through their data pointer. That Connection then passes to the watch, whose later roundtrips
// feed the same listeners, so the layout names it gives follow the compositor.
CompositorKeymap::CompositorKeymap() : context_(xkb_context_new(XKB_CONTEXT_NO_ENVIRONMENT_NAMES)) {
    routeXkbLog(context_.get());
}

void CompositorKeymap::takeKeymap(std::uint32_t format, int fd, std::uint32_t size) {
    if (fd < 0) {
        return;
    }
    void* data = MAP_FAILED;
    // The descriptor has to be closed whatever the format, so an unusable event only skips the
    // mapping and leaves MAP_FAILED for the check below.
    if (format == WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1 && size > 0 && context_) {
        data = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    }
    ::close(fd);
    if (data == MAP_FAILED) {
        return;
    }
    // The text ends in a zero byte, which is no part of it.
    const char* text = static_cast<const char*>(data);
    // strnlen stops at `size`, so a text without its zero byte is not read past the mapping. The
    // compiled keymap does not refer to the text, which can be unmapped right after.
    XkbKeymapPtr keymap(xkb_keymap_new_from_buffer(context_.get(), text, ::strnlen(text, size),
                                                   XKB_KEYMAP_FORMAT_TEXT_V1,
                                                   XKB_KEYMAP_COMPILE_NO_FLAGS));
    ::munmap(data, size);
    if (keymap) {
        keymap_ = std::move(keymap);
    }
}

xkb_layout_index_t CompositorKeymap::group() const {
    // The stored group can lie outside the keymap, as takeGroup checks nothing and a new keymap
    // may have fewer groups: with two groups, a stored 1 stays 1 and a stored 2 gives 0.
    const xkb_layout_index_t groups = keymap_ ? xkb_keymap_num_layouts(keymap_.get()) : 0;
    return group_ < groups ? group_ : 0;
}

LayoutNames CompositorKeymap::activeLayout() {
    const char* name = keymap_ ? xkb_keymap_layout_get_name(keymap_.get(), group()) : nullptr;
    if (!name) {
        return {};
    }
    // A name that matched nothing is remembered too, with empty names. An empty name is looked up
    // again each time, since an empty lookedUpName_ also means that nothing was looked up yet.
    if (lookedUpName_ != name || lookedUpName_.empty()) {
        lookedUpName_ = name;
        lookedUpLayout_ = layoutOfDescription(name).value_or(LayoutNames{});
    }
    return lookedUpLayout_;
}

namespace {

// The destroy function is part of the type, so the pointers below store no deleter.
template <typename T, void (*destroy)(T*)>
struct Destroy {
    void operator()(T* proxy) const { destroy(proxy); }
};
using DisplayPtr = std::unique_ptr<wl_display, Destroy<wl_display, wl_display_disconnect>>;
using RegistryPtr = std::unique_ptr<wl_registry, Destroy<wl_registry, wl_registry_destroy>>;
using SeatPtr = std::unique_ptr<wl_seat, Destroy<wl_seat, wl_seat_destroy>>;
using KeyboardPtr = std::unique_ptr<wl_keyboard, Destroy<wl_keyboard, wl_keyboard_destroy>>;

// The connection, the first seat and its keyboard, destroyed in the
// reverse order: the keyboard first, the display last.
struct Connection {
    DisplayPtr display;
    RegistryPtr registry;
    SeatPtr seat;
    KeyboardPtr keyboard;
    CompositorKeymap keymap;
};

void onKeymap(void* data, wl_keyboard*, std::uint32_t format, std::int32_t fd, std::uint32_t size) {
    static_cast<Connection*>(data)->keymap.takeKeymap(format, fd, size);
}
// libwayland aborts on an event whose listener entry is null, so events of no interest get empty
// handlers.
void onEnter(void*, wl_keyboard*, std::uint32_t, wl_surface*, wl_array*) {}
void onLeave(void*, wl_keyboard*, std::uint32_t, wl_surface*) {}
void onKey(void*, wl_keyboard*, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t) {}
void onModifiers(void* data, wl_keyboard*, std::uint32_t, std::uint32_t, std::uint32_t,
                 std::uint32_t, std::uint32_t group) {
    static_cast<Connection*>(data)->keymap.takeGroup(group);
}
void onRepeatInfo(void*, wl_keyboard*, std::int32_t, std::int32_t) {}
// The entries stand in the order of the protocol's events.
constexpr wl_keyboard_listener kKeyboardListener = {onKeymap, onEnter,     onLeave,
                                                    onKey,    onModifiers, onRepeatInfo};

void onCapabilities(void* data, wl_seat* seat, std::uint32_t capabilities) {
    auto* connection = static_cast<Connection*>(data);
    // The event can come again when the seat changes; a keyboard already held is kept.
    if ((capabilities & WL_SEAT_CAPABILITY_KEYBOARD) != 0 && !connection->keyboard) {
        connection->keyboard.reset(wl_seat_get_keyboard(seat));
        wl_keyboard_add_listener(connection->keyboard.get(), &kKeyboardListener, connection);
    }
}
void onSeatName(void*, wl_seat*, const char*) {}
constexpr wl_seat_listener kSeatListener = {onCapabilities, onSeatName};

void onGlobal(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
              std::uint32_t version) {
    auto* connection = static_cast<Connection*>(data);
    // Only the first seat is bound. The version may not exceed the one offered: an offer of 7 is
    // bound as 5, an offer of 3 as 3.
    if (std::strcmp(interface, wl_seat_interface.name) != 0 || connection->seat) {
        return;
    }
    // Version 2 brings the seat's name event, which the listener has.
    connection->seat.reset(static_cast<wl_seat*>(
        wl_registry_bind(registry, name, &wl_seat_interface, std::min<std::uint32_t>(version, 5))));
    wl_seat_add_listener(connection->seat.get(), &kSeatListener, connection);
}
void onGlobalRemove(void*, wl_registry*, std::uint32_t) {}
constexpr wl_registry_listener kRegistryListener = {onGlobal, onGlobalRemove};

// Follows the compositor's keymap and group: each question reads the events
// that came since the last.
class CompositorLayoutWatch : public LayoutWatch {
  public:
    explicit CompositorLayoutWatch(std::unique_ptr<Connection> connection)
        : connection_(std::move(connection)) {}

    std::optional<LayoutNames> current() const override {
        // The roundtrip returns once the compositor has answered it, and by then the events sent
        // before that answer have gone through the listeners. It fails when the connection is
        // lost.
        if (wl_display_roundtrip(connection_->display.get()) < 0) {
            return std::nullopt;
        }
        return connection_->keymap.activeLayout();
    }

  private:
    std::unique_ptr<Connection> connection_;
};

}  // namespace

std::optional<ActiveKeyboard> keyboardFromCompositor(const std::string& displayName) {
    auto connection = std::make_unique<Connection>();
    connection->display.reset(wl_display_connect(displayName.c_str()));
    if (!connection->display) {
        return std::nullopt;
    }
    connection->registry.reset(wl_display_get_registry(connection->display.get()));
    // The listeners keep this raw pointer. Moving the unique_ptr into the watch later does not
    // move the Connection, so the pointer stays valid.
    wl_registry_add_listener(connection->registry.get(), &kRegistryListener, connection.get());
    // The globals, the seat's capabilities, then the keyboard's keymap.
    constexpr int kRoundTrips = 3;
    for (int i = 0; i < kRoundTrips && !connection->keymap.keymap(); ++i) {
        if (wl_display_roundtrip(connection->display.get()) < 0) {
            return std::nullopt;
        }
    }
    xkb_keymap* keymap = connection->keymap.keymap();
    if (!keymap) {
        return std::nullopt;
    }
    LayoutNames names = connection->keymap.activeLayout();
    // The keyboard takes its own reference to the keymap, which therefore survives when a later
    // event replaces the one in the Connection. The group has to be read here, before the next
    // statement moves the connection away.
    ActiveKeyboard keyboard{XkbKeymapPtr(xkb_keymap_ref(keymap)), connection->keymap.group(),
                            // The keymap does not tell the model.
                            "pc105", std::move(names.layout), std::move(names.variant), nullptr};
    keyboard.watch = std::make_unique<CompositorLayoutWatch>(std::move(connection));
    return keyboard;
}

}  // namespace garbolin::linux_backend
