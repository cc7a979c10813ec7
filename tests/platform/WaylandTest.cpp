// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard read from a Wayland compositor: the layout names behind a
// keymap's group names, the protocol against a small compositor of the
// test's own, and weston on a private X server (scripts/with-xvfb.sh),
// whose keymap follows that server's.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <wayland-server.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "TemporaryFolder.h"
#include "core/InterfaceLanguage.h"
#include "core/KeyColumn.h"
#include "platform/linux/LinuxServices.h"
#include "platform/linux/session/LayoutDescriptions.h"
#include "platform/linux/session/WaylandKeyboard.h"

// Follows a keyboard from a Wayland compositor to the answers of the services: the compositor
// sends a keymap and a group, and the layout handle and the key texts must fit them. The first
// tests cover the step from a layout's description to its layout and variant. The next ones run a
// small compositor on a thread in this process, which can send chosen events or a broken keymap.
// The last ones start weston and change the layout of the X server beneath it, so they need a
// DISPLAY whose layout may be changed.
extern char** environ;

namespace garbolin::testing {
namespace {

using namespace linux_backend;
namespace fs = std::filesystem;

// A description has to match in full and in the same case; a near match gives nothing, because a
// wrong layout would be worse than none.
TEST(LayoutDescriptions, GroupNamesLeadToTheirLayoutAndVariant) {
    struct Case {
        const char* description;
        std::optional<LayoutNames> names;
    };
    const Case cases[] = {
        {"Spanish", LayoutNames{"es", ""}},
        {"Catalan (Spain, with middle-dot L)", LayoutNames{"es", "cat"}},
        {"English (US)", LayoutNames{"us", ""}},
        {"English (Dvorak, left-handed)", LayoutNames{"us", "dvorak-l"}},
        {"German", LayoutNames{"de", ""}},
        {"Czech (with <\\|> key)", LayoutNames{"cz", "bksl"}},
        // Part of a description, another file's wording, or nothing.
        {"Spanis", std::nullopt},
        {"spanish", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(layoutOfDescription(c.description), c.names) << c.description;
    }
}

// Keyboard data of a test's own: its rules' registry lists one layout
// with one variant.
constexpr std::string_view kOwnRegistry = R"(<?xml version="1.0" encoding="UTF-8"?>
<xkbConfigRegistry version="1.1">
  <layoutList>
    <layout>
      <configItem><name>zz</name><description>Test &amp; layout</description></configItem>
      <variantList>
        <variant>
          <configItem><name>yy</name><description>Test layout (with &lt;yy&gt;)</description></configItem>
        </variant>
      </variantList>
    </layout>
  </layoutList>
</xkbConfigRegistry>
)";

// The descriptions are compared after the XML escapes are resolved: &lt;yy&gt; in the file is <yy>
// in the question. Spanish must not be found, which shows that the given folder replaces the
// system's data and is not added to it.
TEST(LayoutDescriptions, TheRegistryOfTheDataInUseIsRead) {
    const TemporaryFolder root("garbolin-xkb");
    fs::create_directories(root.path() / "rules");
    root.write("rules/evdev.xml", kOwnRegistry);
    EXPECT_EQ(layoutOfDescriptionIn(root.path(), "Test & layout"), (LayoutNames{"zz", ""}));
    EXPECT_EQ(layoutOfDescriptionIn(root.path(), "Test layout (with <yy>)"),
              (LayoutNames{"zz", "yy"}));
    EXPECT_EQ(layoutOfDescriptionIn(root.path(), "Spanish"), std::nullopt);

    // xkbcommon's own variable chooses the data, as it does for keymaps.
    ASSERT_EQ(setenv("XKB_CONFIG_ROOT", root.path().c_str(), 1), 0);
    const auto found = layoutOfDescription("Test layout (with <yy>)");
    // The variable is removed before the result is checked, so it does not reach later tests in
    // this process.
    unsetenv("XKB_CONFIG_ROOT");
    EXPECT_EQ(found, (LayoutNames{"zz", "yy"}));
}

TEST(LayoutDescriptions, BrokenOrMissingRegistryGivesNothing) {
    const TemporaryFolder root("garbolin-xkb");
    fs::create_directories(root.path() / "rules");
    // The first half still holds the full entry for "Test & layout", so finding nothing shows that
    // a file that breaks off is refused as a whole and not used up to the break.
    root.write("rules/evdev.xml", kOwnRegistry.substr(0, kOwnRegistry.size() / 2));
    EXPECT_EQ(layoutOfDescriptionIn(root.path(), "Test & layout"), std::nullopt);
    EXPECT_EQ(layoutOfDescriptionIn((root.path() / "nowhere").string(), "Spanish"), std::nullopt);
}

// --- A compositor of our own ----------------------------------------------

std::string keymapText(const char* layout, const char* variant) {
    // The flag keeps the XKB_DEFAULT_ variables of the machine out of the keymap, so the text
    // depends on the arguments and the installed keyboard data.
    const XkbContextPtr context(xkb_context_new(XKB_CONTEXT_NO_ENVIRONMENT_NAMES));
    const xkb_rule_names names{"evdev", "pc105", layout, variant, ""};
    const XkbKeymapPtr keymap(xkb_keymap_new_from_names(context.get(), &names, {}));
    // xkbcommon hands over text allocated with malloc, which is why free is the deleter. The
    // return below copies it into a string before it is released.
    std::unique_ptr<char, decltype(&std::free)> text(
        xkb_keymap_get_as_string(keymap.get(), XKB_KEYMAP_FORMAT_TEXT_V1), &std::free);
    return text.get();
}

// A Wayland server with one seat whose keyboard sends `keymap` (with its
// ending zero) and, when asked, a modifiers event with `group`. The seat
// gets its keyboard `keyboardAfter` it has started (never when nothing).
// Runs on a thread of its own while it lives.
class FakeCompositor {
  public:
    using Delay = std::optional<std::chrono::milliseconds>;
    FakeCompositor(std::string keymap, std::optional<std::uint32_t> group,
                   Delay keyboardAfter = std::chrono::milliseconds(0))
        : keymap_(std::move(keymap)),
          group_(group),
          keyboardAt_(keyboardAfter
                          ? std::optional(std::chrono::steady_clock::now() + *keyboardAfter)
                          : std::nullopt) {
        ::setenv("XDG_RUNTIME_DIR", runtimeDirectory_.c_str(), 1);
        display_ = wl_display_create();
        socket_ = wl_display_add_socket_auto(display_);
        wl_global_create(display_, &wl_seat_interface, 5, this, &FakeCompositor::bindSeat);
        thread_ = std::thread([this] {
            wl_event_loop* loop = wl_display_get_event_loop(display_);
            while (!stop_) {
                runTasks();
                if (!keyboardAdded_ && keyboardAt_ &&
                    std::chrono::steady_clock::now() >= *keyboardAt_) {
                    keyboardAdded_ = true;
                    for (wl_resource* seat : seats_) {
                        wl_seat_send_capabilities(seat, WL_SEAT_CAPABILITY_KEYBOARD);
                    }
                }
                wl_display_flush_clients(display_);
                wl_event_loop_dispatch(loop, 10);
            }
        });
    }
    ~FakeCompositor() {
        stop_ = true;
        thread_.join();
        wl_display_destroy(display_);
    }
    std::string socket() const { return socket_ ? (runtimeDirectory_ / socket_).string() : ""; }

    // Sends events to every keyboard a client made, on the compositor's
    // thread, and returns once they are sent.
    void send(std::function<void(wl_resource* keyboard)> events) {
        std::promise<void> sent;
        {
            const std::lock_guard lock(mutex_);
            // The task refers to the caller's events and to the promise on this stack. That holds
            // because send does not return before the task has fulfilled the promise.
            tasks_.push_back([&] {
                for (wl_resource* keyboard : keyboards_) {
                    events(keyboard);
                }
                wl_display_flush_clients(display_);
                sent.set_value();
            });
        }
        sent.get_future().wait();
    }

  private:
    // Takes the list out under the lock and runs it without, so another thread can add tasks
    // meanwhile. A task added during the run waits for the next round of the loop.
    void runTasks() {
        std::vector<std::function<void()>> tasks;
        {
            const std::lock_guard lock(mutex_);
            tasks.swap(tasks_);
        }
        for (const auto& task : tasks) {
            task();
        }
    }

    static void bindSeat(wl_client* client, void* data, std::uint32_t version, std::uint32_t id) {
        wl_resource* seat = wl_resource_create(client, &wl_seat_interface, version, id);
        static const struct wl_seat_interface kSeat = {
            [](wl_client*, wl_resource*, std::uint32_t) {}, &FakeCompositor::getKeyboard,
            [](wl_client*, wl_resource*, std::uint32_t) {},
            [](wl_client*, wl_resource* resource) { wl_resource_destroy(resource); }};
        wl_resource_set_implementation(seat, &kSeat, data, nullptr);
        auto* self = static_cast<FakeCompositor*>(data);
        self->seats_.push_back(seat);
        wl_seat_send_capabilities(seat, self->keyboardAdded_ ? WL_SEAT_CAPABILITY_KEYBOARD : 0);
    }

    // A new keyboard gets its keymap at once, followed by the group if the test gave one. Leaving
    // the group out stands for a client whose window has no focus.
    static void getKeyboard(wl_client* client, wl_resource* seat, std::uint32_t id) {
        auto* self = static_cast<FakeCompositor*>(wl_resource_get_user_data(seat));
        wl_resource* keyboard =
            wl_resource_create(client, &wl_keyboard_interface, wl_resource_get_version(seat), id);
        static const struct wl_keyboard_interface kKeyboard = {
            [](wl_client*, wl_resource* resource) { wl_resource_destroy(resource); }};
        wl_resource_set_implementation(keyboard, &kKeyboard, nullptr, nullptr);
        self->keyboards_.push_back(keyboard);
        const int fd = ::memfd_create("keymap", MFD_CLOEXEC);
        // One more than the text's length, so that the ending zero is written and counted in the
        // size the client is told.
        const std::size_t size = self->keymap_.size() + 1;
        ASSERT_EQ(::write(fd, self->keymap_.c_str(), size), static_cast<ssize_t>(size));
        // libwayland duplicates the descriptor when it queues the event, so this side can close
        // its own right after.
        wl_keyboard_send_keymap(keyboard, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, fd,
                                static_cast<std::uint32_t>(size));
        ::close(fd);
        if (self->group_) {
            wl_keyboard_send_modifiers(keyboard, 1, 0, 0, 0, *self->group_);
        }
    }

    std::string keymap_;
    std::optional<std::uint32_t> group_;
    const TemporaryFolder runtimeFolder_{"garbolin-wl"};
    const fs::path& runtimeDirectory_ = runtimeFolder_.path();
    wl_display* display_ = nullptr;
    const char* socket_ = nullptr;
    std::atomic<bool> stop_ = false;
    std::mutex mutex_;
    std::vector<std::function<void()>> tasks_;
    std::vector<wl_resource*> keyboards_;  // the compositor thread's own
    std::vector<wl_resource*> seats_;      // likewise
    std::optional<std::chrono::steady_clock::time_point> keyboardAt_;
    bool keyboardAdded_ = false;  // the compositor thread's own
    std::thread thread_;
};

// The file does not exist and PATH leads nowhere, so no configuration or helper program can supply
// the layout in the compositor's place. The system language is English, which lets the tests see
// when the interface language follows the keyboard.
std::unique_ptr<LinuxServices> servicesOnWayland(const std::string& socket) {
    const Environment environment =
        fixedEnvironment({{"WAYLAND_DISPLAY", socket}, {"LANG", "C.UTF-8"}, {"PATH", "/none"}});
    return makeLinuxServices(environment, "/nonexistent");
}

TEST(WaylandProtocol, KeymapAndActiveGroupComeFromTheCompositor) {
    struct Case {
        const char* layouts;
        std::optional<std::uint32_t> group;
        std::uint32_t handle;
        std::uint8_t code;
        const char* keyText;
    };
    const Case cases[] = {
        {"es", std::nullopt, 0x0C0A0C0A, 241, "Ñ"},
        {"us,es", 1, 0x0C0A0C0A, 241, "Ñ"},
        // No modifiers event (the client has no focus): the first group.
        {"us,es", std::nullopt, 0x04090409, 241, ""},
        // A group beyond the keymap's counts as the first.
        {"es,us", 7, 0x0C0A0C0A, 241, "Ñ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layouts);
        // Declared before the services, so it is destroyed after them and they still have a
        // compositor while they close.
        FakeCompositor compositor(keymapText(c.layouts, ""), c.group);
        const auto services = servicesOnWayland(compositor.socket());
        EXPECT_EQ(services->keyboardLayout(), c.handle);
        const bool spanishUi = core::chooseInterfaceLanguage(*services).spanishUi;
        // The low ten bits of a handle are the primary language without its country: 0x0C0A0C0A
        // gives 0x0A, Spanish, and 0x04090409 gives 0x09, English. LANG is C in both cases, so the
        // keyboard decides.
        EXPECT_EQ(spanishUi, (c.handle & 0x3FF) == 0x0A);
        // Code 241 is ñ in the code page. The US layout has no key for it, so its text is empty
        // there.
        EXPECT_EQ(core::keyText(c.code, *services, spanishUi), c.keyText);
    }
}

TEST(WaylandProtocol, UnreadableKeymapFallsBackToTheConfiguration) {
    FakeCompositor compositor("xkb_keymap { this is no keymap", std::nullopt);
    // Text that does not compile gives no keyboard. The services then go on to the variables and
    // come up with the German layout.
    EXPECT_FALSE(keyboardFromCompositor(compositor.socket()).has_value());
    const auto services =
        makeLinuxServices(fixedEnvironment({{"WAYLAND_DISPLAY", compositor.socket()},
                                            {"XKB_DEFAULT_LAYOUT", "de"},
                                            {"LANG", "C.UTF-8"}}),
                          "/nonexistent");
    EXPECT_EQ(services->keyboardLayout(), 0x04070407U);
}

// The keymap file as a compositor may send it: its announced size beyond
// the file (reading there would end the program with SIGBUS), a text that
// fills whole pages without an ending zero, or no text at all.
TEST(WaylandProtocol, KeymapIsReadNoFurtherThanItsFile) {
    const long page = ::sysconf(_SC_PAGESIZE);
    std::string padded = keymapText("es", "");
    padded.append(static_cast<std::size_t>(page) - padded.size() % static_cast<std::size_t>(page),
                  '\n');
    struct Case {
        const char* label;
        std::string contents;
        std::uint32_t announced;
        bool readable;
    };
    const std::uint32_t fileSize = static_cast<std::uint32_t>(padded.size());
    const Case cases[] = {
        {"as announced", padded, fileSize, true},
        {"announced four times larger", padded, 4 * fileSize, true},
        {"announced at the largest size", padded, UINT32_MAX, true},
        {"an empty file", "", 1 << 20, false},
        {"garbage", std::string(8192, '\x7F'), 1 << 20, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const int fd = ::memfd_create("keymap", MFD_CLOEXEC);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, c.contents.data(), c.contents.size()),
                  static_cast<ssize_t>(c.contents.size()));
        CompositorKeymap keymap;
        keymap.takeKeymap(WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, fd, c.announced);
        EXPECT_EQ(keymap.keymap() != nullptr, c.readable);
    }
}

// A program's own connection (the toolkit's): the keyboard's events come
// on a queue of the services' own, the group the compositor tells the
// focused window later counts once asked again, and the presses are kept
// for the window, with the keysyms of the modifiers in force.
TEST(WaylandProtocol, KeyboardOnTheProgramsConnectionFollowsTheFocusedWindow) {
    FakeCompositor compositor(keymapText("us,es", ""), std::nullopt);
    wl_display* display = wl_display_connect(compositor.socket().c_str());
    ASSERT_NE(display, nullptr);
    {
        const auto services =
            makeLinuxServices(fixedEnvironment({{"LANG", "C.UTF-8"}, {"PATH", "/none"}}),
                              "/nonexistent", ToolkitDisplay{display});
        EXPECT_EQ(services->keyboardLayout(), 0x04090409U);
        EXPECT_FALSE(services->refreshActiveLayout());  // nothing changed

        // The window gets the focus, on the second group; then ñ, Shift+2.
        const xkb_mod_mask_t shift = 1;
        compositor.send([&](wl_resource* keyboard) {
            wl_keyboard_send_modifiers(keyboard, 2, 0, 0, 0, 1);
            wl_keyboard_send_key(keyboard, 3, 0, 39, WL_KEYBOARD_KEY_STATE_PRESSED);  // AC10
            wl_keyboard_send_key(keyboard, 4, 0, 39, WL_KEYBOARD_KEY_STATE_RELEASED);
            wl_keyboard_send_modifiers(keyboard, 5, shift, 0, 0, 1);
            wl_keyboard_send_key(keyboard, 6, 0, 3, WL_KEYBOARD_KEY_STATE_PRESSED);  // AE02
        });
        // The toolkit reads the connection; its own queue holds none of it.
        ASSERT_GE(wl_display_roundtrip(display), 0);
        EXPECT_EQ(wl_display_dispatch_pending(display), 0);
        NativeKeyInput* input = services->nativeKeyInput();
        ASSERT_NE(input, nullptr);
        EXPECT_EQ(input->takeKeyPresses(),
                  (std::vector<NativeKeyPress>{{47, XKB_KEY_ntilde}, {11, XKB_KEY_quotedbl}}));
        EXPECT_TRUE(input->takeKeyPresses().empty());

        EXPECT_TRUE(services->refreshActiveLayout());
        EXPECT_EQ(services->keyboardLayout(), 0x0C0A0C0AU);
        EXPECT_EQ(core::keyText(241, *services, true), "Ñ");
        EXPECT_FALSE(services->refreshActiveLayout());
    }
    // The services leave the connection open for its owner.
    EXPECT_GE(wl_display_roundtrip(display), 0);
    wl_display_disconnect(display);
}

// A seat with no keyboard yet at start: one that comes within a second is
// read; without one the program, on the compositor's connection, takes the
// configured layout, and asks no X server (the test's own, of a US layout).
TEST(WaylandProtocol, SeatWithoutAKeyboardIsGivenASecond) {
    using std::chrono::milliseconds;
    struct Case {
        FakeCompositor::Delay keyboardAfter;
        std::uint32_t handle;
    };
    const Case cases[] = {{milliseconds(300), 0x0C0A0C0AU}, {std::nullopt, 0x04070407U}};
    const char* xServer = std::getenv("DISPLAY");
    ASSERT_TRUE(xServer) << "run on an X server of its own (with-xvfb.sh)";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keyboardAfter ? "a keyboard after 300 ms" : "no keyboard");
        FakeCompositor compositor(keymapText("es", ""), std::nullopt, c.keyboardAfter);
        wl_display* display = wl_display_connect(compositor.socket().c_str());
        ASSERT_NE(display, nullptr);
        const auto start = std::chrono::steady_clock::now();
        {
            const auto services = makeLinuxServices(
                fixedEnvironment(
                    {{"LANG", "C.UTF-8"}, {"XKB_DEFAULT_LAYOUT", "de"}, {"DISPLAY", xServer}}),
                "/nonexistent", ToolkitDisplay{display});
            EXPECT_EQ(services->keyboardLayout(), c.handle);
        }
        const auto waited = std::chrono::steady_clock::now() - start;
        EXPECT_LT(waited, kKeyboardPatience + milliseconds(500));
        if (!c.keyboardAfter) {
            EXPECT_GE(waited, kKeyboardPatience);
        }
        wl_display_disconnect(display);
    }
}

TEST(WaylandProtocol, NoCompositorFallsBackToTheConfiguration) {
    EXPECT_FALSE(keyboardFromCompositor("garbolin-no-such-socket").has_value());
}

// --- weston ---------------------------------------------------------------

constexpr const char* kWeston = "/usr/bin/weston";

// The path must be complete, since posix_spawn does not search PATH. The casts are there for its
// signature, and the closing null ends the list. Returns -1 if the program could not be started.
pid_t spawn(const std::vector<std::string>& arguments, char** environment) {
    std::vector<char*> argv;
    for (const std::string& a : arguments) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (::posix_spawn(&pid, arguments.front().c_str(), nullptr, nullptr, argv.data(),
                      environment) != 0) {
        return -1;
    }
    return pid;
}

// Waits for the program to end, so its effect is in place on return. A signal or an exit status
// other than 0 fails the test.
void runToEnd(const std::vector<std::string>& arguments) {
    const pid_t pid = spawn(arguments, environ);
    ASSERT_GT(pid, 0) << arguments.front();
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << arguments.front();
}

// Changes the layout of the whole X server and leaves it changed, so a test sets the layout it
// needs and does not count on the one it finds.
void setServerLayout(const std::string& layout, const std::string& variant = "") {
    runToEnd({"/usr/bin/setxkbmap", "-layout", layout, "-variant", variant});
}

// weston on the X server of $DISPLAY: Debian's headless backend has no
// seat, its X11 backend has one whose keymap is the X server's.
class Weston {
  public:
    Weston() {
        std::vector<std::string> variables = {"XDG_RUNTIME_DIR=" + runtimeDirectory_.string()};
        for (char** v = environ; *v; ++v) {
            // The two variables are left out so that weston sees the private runtime folder alone
            // and no outer compositor.
            if (!std::string_view(*v).starts_with("XDG_RUNTIME_DIR=") &&
                !std::string_view(*v).starts_with("WAYLAND_DISPLAY=")) {
                variables.emplace_back(*v);
            }
        }
        // The pointers are taken only once the list of strings is complete; growing it could move
        // the strings and leave earlier pointers dangling.
        std::vector<char*> environment;
        for (std::string& v : variables) {
            environment.push_back(v.data());
        }
        environment.push_back(nullptr);
        pid_ = spawn({kWeston, "--backend=x11-backend.so", "--shell=fullscreen-shell.so",
                      "--no-config", "--idle-time=0", "--socket=" + socketName(),
                      "--log=" + (runtimeDirectory_ / "weston.log").string()},
                     environment.data());
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // The socket file is the sign that weston is ready for clients. If it does not appear
        // within 20 seconds the constructor returns all the same, so a test has to ask running()
        // first.
        while (pid_ > 0 && !fs::exists(socket()) && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    ~Weston() {
        // Without this check a failed start would pass -1 to kill, which means every process the
        // user may signal. Waiting for the end also keeps weston from using its runtime folder
        // while the members are destroyed.
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    bool running() const { return pid_ > 0 && fs::exists(socket()); }
    // An absolute path, which libwayland takes as it stands.
    std::string socket() const { return (runtimeDirectory_ / socketName()).string(); }

  private:
    static std::string socketName() { return "garbolin-test"; }
    // Private to the user, as a runtime folder must be.
    const TemporaryFolder runtimeFolder_{"garbolin-weston"};
    const fs::path& runtimeDirectory_ = runtimeFolder_.path();
    pid_t pid_ = -1;
};

TEST(Weston, KeyboardComesFromTheCompositor) {
    ASSERT_TRUE(std::getenv("DISPLAY")) << "run on an X server of its own (with-xvfb.sh)";
    ASSERT_TRUE(fs::exists(kWeston)) << "weston is not installed";
    Weston weston;
    ASSERT_TRUE(weston.running());

    struct Case {
        const char* layout;
        std::uint32_t handle;
        bool spanishUi;
        std::vector<std::pair<std::uint8_t, std::string>> keyTexts;
    };
    // The codes are bytes of the code page: 63 is the question mark, which is Shift and the
    // apostrophe key in Spanish, and 64 is @, which is AltGr and Q in German. Key names come in
    // Spanish or English, as the interface language does.
    const Case cases[] = {
        {"es", 0x0C0A0C0A, true, {{241, "Ñ"}, {63, "Mayús+ '"}, {8, "RETROCESO"}}},
        {"de", 0x04070407, false, {{122, "Z"}, {223, "ß"}, {64, "AltGr+ Q"}, {8, "Backspace"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        setServerLayout(c.layout);
        // New services are made after each change, so they read the keymap that is in force then.
        const auto services = servicesOnWayland(weston.socket());
        EXPECT_EQ(services->keyboardLayout(), c.handle);
        const bool spanishUi = core::chooseInterfaceLanguage(*services).spanishUi;
        EXPECT_EQ(spanishUi, c.spanishUi);
        for (const auto& [code, text] : c.keyTexts) {
            EXPECT_EQ(core::keyText(code, *services, spanishUi), text) << int{code};
        }
    }
}

// These services live through the change of layout. The handle has to follow the new keymap, while
// the table of key texts is the one from the start.
TEST(Weston, LayoutHandleFollowsANewKeymap) {
    Weston weston;
    ASSERT_TRUE(weston.running());
    setServerLayout("es");
    const auto services = servicesOnWayland(weston.socket());
    EXPECT_EQ(services->keyboardLayout(), 0x0C0A0C0AU);
    setServerLayout("us");
    // weston hands every keyboard the new keymap; the table stays.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The new keymap takes its way from the X server through weston to the services, so the handle
    // is asked for again until it changes or 5 seconds are over.
    while (services->keyboardLayout() != 0x04090409U &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_EQ(services->keyboardLayout(), 0x04090409U);
    // The US layout has no key for ñ, so this text can only come from the table made for the
    // Spanish one.
    EXPECT_EQ(core::keyText(241, *services, true), "Ñ");
}

}  // namespace
}  // namespace garbolin::testing
