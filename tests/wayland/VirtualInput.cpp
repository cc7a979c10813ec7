// SPDX-License-Identifier: GPL-3.0-or-later
// A keyboard and a pointer for the tests' compositor sessions, made
// through the virtual-keyboard and virtual-pointer protocols of wlroots
// compositors: the compositor hands the keyboard's keymap to every client
// and sends the modifiers and the group to the focused one, as it does for
// a real keyboard.
//
// Usage: garbolin-virtual-input LAYOUTS [VARIANTS]
// Reads one command a line from standard input until its end:
//   press KEY...    presses and releases each key (XKB names: AC10, AE02)
//   down KEY / up KEY
//   group N         locks the keymap's group N (0 is the first)
//   click X Y [right]
//                   moves the pointer to X,Y of the output and clicks
//   move X Y        moves the pointer to X,Y of the output
//   drag X Y TO_X TO_Y
//                   holds the left button down from X,Y to TO_X,TO_Y
//   sync            answers "ok" on standard output once the compositor has
//                   taken everything before it
// Prints "ready" once the keyboard and the pointer exist.

#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "virtual-keyboard-unstable-v1-client-protocol.h"
#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

namespace {

// Turns commands read line by line from standard input into virtual keyboard and pointer requests.
// main compiles the keymap, connects, and lets the registry and output callbacks fill one Globals,
// whose objects and output size the later steps use. The keymap has to reach the compositor before
// a key does, so sendKeymap runs before the Keyboard object is made. Keyboard mirrors the modifier
// and group state locally and reports it after key and group changes, while the pointer functions
// scale positions by the output size in Globals. Requests are mostly just flushed; round trips are
// kept for the places where the compositor must have caught up.
struct Globals {
    wl_seat* seat = nullptr;
    wl_output* output = nullptr;
    zwp_virtual_keyboard_manager_v1* manager = nullptr;
    zwlr_virtual_pointer_manager_v1* pointers = nullptr;
    // Both stay 0 until a current mode arrives, and main takes a value of 0 or less as a missing
    // output.
    std::int32_t width = 0;
    std::int32_t height = 0;
};

// An output may announce several modes, so those without the current flag are ignored. A later
// mode change overwrites the size, and the next pointer motion uses it.
void onMode(void* data, wl_output*, std::uint32_t flags, std::int32_t width, std::int32_t height,
            std::int32_t) {
    if ((flags & WL_OUTPUT_MODE_CURRENT) != 0) {
        static_cast<Globals*>(data)->width = width;
        static_cast<Globals*>(data)->height = height;
    }
}
// The empty handlers below are needed because libwayland aborts when an event arrives whose
// listener slot is null.
void onGeometry(void*, wl_output*, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                std::int32_t, const char*, const char*, std::int32_t) {}
void onDone(void*, wl_output*) {}
void onScale(void*, wl_output*, std::int32_t) {}
void onName(void*, wl_output*, const char*) {}
// The slots follow the protocol's event order. The last two, name and description, share onName
// since their signatures match; neither is sent to an output bound at version 2.
constexpr wl_output_listener kOutputListener = {onGeometry, onMode, onDone,
                                                onScale,    onName, onName};

// Runs once per advertised global during the first round trip. The first seat and the first output
// win; later ones are skipped, so width and height describe a single output.
void onGlobal(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
              std::uint32_t /*version*/) {
    auto* globals = static_cast<Globals*>(data);
    if (std::strcmp(interface, wl_seat_interface.name) == 0 && globals->seat == nullptr) {
        globals->seat =
            static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    } else if (std::strcmp(interface, wl_output_interface.name) == 0 &&
               globals->output == nullptr) {
        globals->output =
            static_cast<wl_output*>(wl_registry_bind(registry, name, &wl_output_interface, 2));
        // The listener is attached right after binding, before events are dispatched again, so the
        // first mode event isn't lost.
        wl_output_add_listener(globals->output, &kOutputListener, globals);
    } else if (std::strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0) {
        globals->pointers = static_cast<zwlr_virtual_pointer_manager_v1*>(
            wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1));
    } else if (std::strcmp(interface, zwp_virtual_keyboard_manager_v1_interface.name) == 0) {
        globals->manager = static_cast<zwp_virtual_keyboard_manager_v1*>(
            wl_registry_bind(registry, name, &zwp_virtual_keyboard_manager_v1_interface, 1));
    }
}
void onGlobalRemove(void*, wl_registry*, std::uint32_t) {}
constexpr wl_registry_listener kRegistryListener = {onGlobal, onGlobalRemove};

// Milliseconds from a clock that never goes back, cut to the protocol's 32 bits. The value wraps
// about every 49.7 days, so only differences between timestamps mean anything.
std::uint32_t now() {
    using namespace std::chrono;
    return static_cast<std::uint32_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// Pairs the virtual device with an xkb_state, because the protocol has the client send the
// modifiers in a request separate from the keys. The display and the device are borrowed and only
// the state is owned, hence no copying.
class Keyboard {
  public:
    Keyboard(wl_display* display, zwp_virtual_keyboard_v1* keyboard, xkb_keymap* keymap)
        : display_(display), keyboard_(keyboard), state_(xkb_state_new(keymap)) {}
    // In main this runs after the display is disconnected and the keymap released. That works
    // because it touches only the state, which holds its own reference to the keymap.
    ~Keyboard() { xkb_state_unref(state_); }
    Keyboard(const Keyboard&) = delete;
    Keyboard& operator=(const Keyboard&) = delete;

    void key(xkb_keycode_t keycode, bool down) {
        // XKB keycodes lie 8 above the kernel's codes, which the protocol expects: AC10 is 47 in
        // the evdev keycodes and goes out as 39.
        zwp_virtual_keyboard_v1_key(
            keyboard_, now(), keycode - 8,
            down ? WL_KEYBOARD_KEY_STATE_PRESSED : WL_KEYBOARD_KEY_STATE_RELEASED);
        // The local state has to take the key in before sendModifiers reads it; otherwise pressing
        // Shift would report the modifiers from before the press.
        xkb_state_update_key(state_, keycode, down ? XKB_KEY_DOWN : XKB_KEY_UP);
        sendModifiers();
        wl_display_flush(display_);
    }

    // xkb_state_update_mask replaces the whole state, so the present modifiers are read back and
    // passed in again. With zeros there, a Shift held by an earlier "down" would be lost on a
    // group change.
    void lockGroup(xkb_layout_index_t group) {
        const auto mods = [this](xkb_state_component component) {
            return xkb_state_serialize_mods(state_, component);
        };
        xkb_state_update_mask(state_, mods(XKB_STATE_MODS_DEPRESSED), mods(XKB_STATE_MODS_LATCHED),
                              mods(XKB_STATE_MODS_LOCKED), 0, 0, group);
        sendModifiers();
        wl_display_flush(display_);
    }

  private:
    void sendModifiers() {
        // The request has one field for the group, so the effective layout is sent rather than its
        // depressed, latched and locked parts.
        zwp_virtual_keyboard_v1_modifiers(
            keyboard_, xkb_state_serialize_mods(state_, XKB_STATE_MODS_DEPRESSED),
            xkb_state_serialize_mods(state_, XKB_STATE_MODS_LATCHED),
            xkb_state_serialize_mods(state_, XKB_STATE_MODS_LOCKED),
            xkb_state_serialize_layout(state_, XKB_STATE_LAYOUT_EFFECTIVE));
    }

    wl_display* display_;
    zwp_virtual_keyboard_v1* keyboard_;
    xkb_state* state_;
};

// Linux's codes of the pointer's buttons.
constexpr std::uint32_t kLeftButton = 0x110;
constexpr std::uint32_t kRightButton = 0x111;

// The position is sent together with the extent it is measured against, so x = 640 with a width of
// 1280 means halfway across. main has checked that both sizes are positive before they are cast to
// unsigned.
void move(wl_display* display, zwlr_virtual_pointer_v1* pointer, const Globals& globals,
          std::uint32_t x, std::uint32_t y) {
    zwlr_virtual_pointer_v1_motion_absolute(pointer, now(), x, y,
                                            static_cast<std::uint32_t>(globals.width),
                                            static_cast<std::uint32_t>(globals.height));
    zwlr_virtual_pointer_v1_frame(pointer);
    // Flushing sends the requests without waiting for the compositor to act on them; "sync" is
    // there for that.
    wl_display_flush(display);
}

void click(wl_display* display, zwlr_virtual_pointer_v1* pointer, const Globals& globals,
           std::uint32_t x, std::uint32_t y, std::uint32_t button) {
    move(display, pointer, globals, x, y);
    // Press and release get a frame each, so that they count as two separate pointer events.
    for (const auto state : {WL_POINTER_BUTTON_STATE_PRESSED, WL_POINTER_BUTTON_STATE_RELEASED}) {
        zwlr_virtual_pointer_v1_button(pointer, now(), button, state);
        zwlr_virtual_pointer_v1_frame(pointer);
    }
    wl_display_flush(display);
}

void drag(wl_display* display, zwlr_virtual_pointer_v1* pointer, const Globals& globals,
          std::uint32_t x, std::uint32_t y, std::uint32_t toX, std::uint32_t toY) {
    move(display, pointer, globals, x, y);
    zwlr_virtual_pointer_v1_button(pointer, now(), kLeftButton, WL_POINTER_BUTTON_STATE_PRESSED);
    zwlr_virtual_pointer_v1_frame(pointer);
    // Waits until the compositor has handled the press before the motion starts; the round trip
    // after each step likewise keeps the steps from arriving as one batch.
    wl_display_roundtrip(display);
    // In steps, as a hand moves it.
    constexpr int kSteps = 8;
    for (int i = 1; i <= kSteps; ++i) {
        // Signed arithmetic lets a drag go left or up, and multiplying before dividing keeps the
        // rounding small. From 100 to 20, step 3 gives 100 + (-80 * 3 / 8) = 70, and step 8 lands
        // exactly on 20.
        const auto along = [i](std::uint32_t from, std::uint32_t to) {
            return static_cast<std::uint32_t>(static_cast<int>(from) +
                                              (static_cast<int>(to) - static_cast<int>(from)) * i /
                                                  kSteps);
        };
        move(display, pointer, globals, along(x, toX), along(y, toY));
        wl_display_roundtrip(display);
    }
    zwlr_virtual_pointer_v1_button(pointer, now(), kLeftButton, WL_POINTER_BUTTON_STATE_RELEASED);
    zwlr_virtual_pointer_v1_frame(pointer);
    wl_display_flush(display);
}

// Hands the keymap's text to the compositor in a shared memory file.
bool sendKeymap(zwp_virtual_keyboard_v1* keyboard, xkb_keymap* keymap) {
    // The string from xkbcommon is allocated with malloc and belongs to the caller, so it is
    // released with free.
    std::unique_ptr<char, decltype(&std::free)> text(
        xkb_keymap_get_as_string(keymap, XKB_KEYMAP_FORMAT_TEXT_V1), &std::free);
    if (!text) {
        return false;
    }
    // The size counts the terminating null, which belongs to the text the compositor maps.
    const std::size_t size = std::strlen(text.get()) + 1;
    const int fd = memfd_create("keymap", MFD_CLOEXEC);
    if (fd < 0 || write(fd, text.get(), size) != static_cast<ssize_t>(size)) {
        return false;
    }
    zwp_virtual_keyboard_v1_keymap(keyboard, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, fd,
                                   static_cast<std::uint32_t>(size));
    // libwayland duplicates the descriptor when it queues the request, so this one can be closed
    // before anything is flushed.
    close(fd);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: garbolin-virtual-input LAYOUTS [VARIANTS]\n", stderr);
        return 2;
    }
    // The flag makes xkbcommon ignore the XKB_DEFAULT_* environment variables, so the keymap
    // doesn't vary with the caller's environment.
    xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_ENVIRONMENT_NAMES);
    const xkb_rule_names names{"evdev", "pc105", argv[1], argc > 2 ? argv[2] : "", ""};
    xkb_keymap* keymap = xkb_keymap_new_from_names(context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS);
    wl_display* display = wl_display_connect(nullptr);
    if (keymap == nullptr || display == nullptr) {
        std::fputs("garbolin-virtual-input: no keymap or no compositor\n", stderr);
        return 1;
    }
    Globals globals;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kRegistryListener, &globals);
    wl_display_roundtrip(display);
    // The first round trip delivers the globals and sends the binds; the mode is an answer to the
    // output's bind, so it takes a second one.
    wl_display_roundtrip(display);  // the output's mode
    if (globals.seat == nullptr || globals.manager == nullptr || globals.pointers == nullptr ||
        globals.width <= 0 || globals.height <= 0) {
        std::fputs("garbolin-virtual-input: the compositor has no virtual keyboards or pointers\n",
                   stderr);
        return 1;
    }
    zwlr_virtual_pointer_v1* pointer =
        zwlr_virtual_pointer_manager_v1_create_virtual_pointer(globals.pointers, globals.seat);
    zwp_virtual_keyboard_v1* device =
        zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(globals.manager, globals.seat);
    if (!sendKeymap(device, keymap)) {
        return 1;
    }
    Keyboard keyboard(display, device, keymap);
    // Once this returns, the compositor has handled the new devices and the keymap, so whoever
    // waits for "ready" can send keys at once.
    wl_display_roundtrip(display);
    std::cout << "ready" << std::endl;

    std::string line;
    int status = 0;
    while (std::getline(std::cin, line)) {
        std::istringstream words(line);
        std::string command;
        words >> command;
        std::string argument;
        if (command == "group") {
            // A missing number leaves 0, which selects the first group; absent coordinates in the
            // pointer commands become 0 in the same way.
            unsigned group = 0;
            words >> group;
            keyboard.lockGroup(group);
        } else if (command == "click") {
            std::uint32_t x = 0;
            std::uint32_t y = 0;
            words >> x >> y >> argument;
            // The third word is optional: when it is absent or anything but "right", the left
            // button is used.
            click(display, pointer, globals, x, y,
                  argument == "right" ? kRightButton : kLeftButton);
        } else if (command == "drag") {
            std::uint32_t from[2] = {0, 0};
            std::uint32_t to[2] = {0, 0};
            words >> from[0] >> from[1] >> to[0] >> to[1];
            drag(display, pointer, globals, from[0], from[1], to[0], to[1]);
        } else if (command == "move") {
            std::uint32_t x = 0;
            std::uint32_t y = 0;
            words >> x >> y;
            move(display, pointer, globals, x, y);
        } else if (command == "sync") {
            wl_display_roundtrip(display);
            // std::endl also flushes, without which a reader at the other end of a pipe could wait
            // for an answer still in the buffer.
            std::cout << "ok" << std::endl;
        } else if (command == "press" || command == "down" || command == "up") {
            while (words >> argument) {
                const xkb_keycode_t keycode = xkb_keymap_key_by_name(keymap, argument.c_str());
                if (keycode == XKB_KEYCODE_INVALID) {
                    std::cerr << "garbolin-virtual-input: no key " << argument << '\n';
                    // An unknown key or command doesn't end the session: the rest is still carried
                    // out, and the exit status becomes 1.
                    status = 1;
                    continue;
                }
                // "press" passes both tests, so each key is released before the next goes down.
                // Chords need "down" and "up": down LFSH, press AE02, up LFSH.
                if (command != "up") {
                    keyboard.key(keycode, true);
                }
                if (command != "down") {
                    keyboard.key(keycode, false);
                }
            }
        } else if (!command.empty()) {
            std::cerr << "garbolin-virtual-input: unknown command " << command << '\n';
            status = 1;
        }
        // Connection errors are permanent in libwayland, so one check after each command is enough
        // to catch a failure in any request or round trip before it.
        if (wl_display_get_error(display) != 0) {
            std::cerr << "garbolin-virtual-input: the compositor closed the connection\n";
            return 1;
        }
    }
    // Lets the compositor handle the last commands before the devices are destroyed.
    wl_display_roundtrip(display);
    zwp_virtual_keyboard_v1_destroy(device);
    zwlr_virtual_pointer_v1_destroy(pointer);
    zwlr_virtual_pointer_manager_v1_destroy(globals.pointers);
    // Frees only the client's side of the object; no request is sent.
    wl_proxy_destroy(reinterpret_cast<wl_proxy*>(globals.manager));
    wl_output_destroy(globals.output);
    wl_seat_destroy(globals.seat);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    xkb_keymap_unref(keymap);
    xkb_context_unref(context);
    return status;
}
