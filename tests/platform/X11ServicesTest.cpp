// SPDX-License-Identifier: GPL-3.0-or-later
// The services on a real X server, after setxkbmap has set its layout.
// Run on a private Xvfb (scripts/with-xvfb.sh).

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <xcb/xcb.h>
// xcb's XKB header names a member "explicit", a C++ keyword.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit

#include <xkbcommon/xkbcommon-keysyms.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "base/NativeKeyInput.h"
#include "core/InterfaceLanguage.h"
#include "core/KeyColumn.h"
#include "core/KeyboardPanel.h"
#include "platform/PlatformServices.h"

extern char** environ;

namespace garbolin::testing {
namespace {

void setServerLayout(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "setxkbmap");
    std::vector<char*> argv;
    for (std::string& a : arguments) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    ASSERT_EQ(::posix_spawnp(&pid, "setxkbmap", nullptr, nullptr, argv.data(), environ), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

struct ServerCase {
    std::vector<std::string> setxkbmap;
    std::uint32_t handle;
    bool spanishUi;
    int keyboardType;
    std::vector<std::pair<std::uint8_t, std::string>> keyTexts;
};

TEST(XServer, ServicesFollowTheServersLayout) {
    const ServerCase cases[] = {
        {{"es"},
         0x0C0A0C0A,
         true,
         4,
         {{64, "AltGr+ 2"},
          {34, "Mayús+ 2"},
          {128, "AltGr+ E"},
          {241, "Ñ"},
          {209, "Mayús+ Ñ"},
          {163, "Mayús+ AltGr+ 3"},
          {225, ""},
          {3, "Ctrl+ C"},
          {1, "Ctrl+ A"}}},
        {{"us"}, 0x04090409, false, 4, {{64, "Shift+ 2"}, {92, "\\"}, {128, ""}, {241, ""}}},
        {{"es", "cat"}, 0x0C0A0403, false, 4, {{64, "AltGr+ 2"}}},
        // The variant in parentheses, as the rules also take it.
        {{"es(nodeadkeys)"}, 0x0C0A0C0A, true, 4, {{64, "AltGr+ 2"}, {180, "´"}}},
        {{"latam(nodeadkeys)"}, 0x080A580A, true, 4, {{241, "Ñ"}, {180, "´"}}},
        {{"-model", "jp106", "-layout", "jp"}, 0x04110411, false, 7, {}},
        // Back on the same server; setxkbmap keeps the model.
        {{"es"}, 0x0C0A0C0A, true, 7, {{64, "AltGr+ 2"}}},
    };
    for (const ServerCase& c : cases) {
        SCOPED_TRACE(c.setxkbmap.back());
        setServerLayout(c.setxkbmap);
        const auto services = createPlatformServices();
        EXPECT_EQ(services->keyboardLayout(), c.handle);
        const core::LanguageChoice choice = core::chooseInterfaceLanguage(*services);
        EXPECT_FALSE(choice.layoutNameFailed);
        EXPECT_EQ(choice.spanishUi, c.spanishUi);
        EXPECT_EQ(services->keyboardType(0), c.keyboardType);
        for (const auto& [code, text] : c.keyTexts) {
            EXPECT_EQ(core::keyText(code, *services, choice.spanishUi), text)
                << "code " << int{code};
        }
    }
}

// A server without RandR (Xvfb -extension RANDR): the services do not ask
// it for its outputs, which would end the connection, and still read the
// rule names that tell the model and the layout.
TEST(XServerWithoutRandR, ServicesReadTheRuleNames) {
    const auto services = createPlatformServices();
    EXPECT_EQ(services->keyboardType(0), 4);  // pc105
    EXPECT_EQ(services->keyboardLayout(), 0x04090409U);
    EXPECT_TRUE(services->takeMessages().empty());
}

// Locks the server's keyboard to a group, as a layout switch key does.
void lockServerGroup(std::uint8_t group) {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    ASSERT_FALSE(xcb_connection_has_error(connection));
    std::free(
        xcb_xkb_use_extension_reply(connection, xcb_xkb_use_extension(connection, 1, 0), nullptr));
    const xcb_void_cookie_t cookie = xcb_xkb_latch_lock_state_checked(
        connection, XCB_XKB_ID_USE_CORE_KBD, 0, 0, 1, group, 0, 0, 0);
    std::unique_ptr<xcb_generic_error_t, decltype(&std::free)> error(
        xcb_request_check(connection, cookie), &std::free);
    EXPECT_EQ(error, nullptr);
    xcb_disconnect(connection);
}

// The same whether the services connect by themselves or read the
// connection the program's windows are on.
void layoutHandleFollowsTheLayoutOfTheMoment(const ToolkitDisplay& toolkit) {
    setServerLayout({"es"});
    const auto services = createPlatformServices(toolkit);
    const bool spanishUi = core::chooseInterfaceLanguage(*services).spanishUi;
    EXPECT_TRUE(spanishUi);
    EXPECT_EQ(core::keyText(241, *services, spanishUi), "Ñ");

    setServerLayout({"us"});
    EXPECT_EQ(services->keyboardLayout(), 0x04090409U);
    EXPECT_EQ(services->keyboardLayoutName(), "00000409");
    // What the start computed stays.
    EXPECT_EQ(core::keyText(241, *services, spanishUi), "Ñ");
    EXPECT_EQ(services->keyNameOfScanCode(0x0E), "RETROCESO");

    // The second layout's variant in parentheses: Spanish when its group
    // is active, for these services and for services started then.
    setServerLayout({"-layout", "us,es(nodeadkeys)"});
    lockServerGroup(1);
    EXPECT_EQ(services->keyboardLayout(), 0x0C0A0C0AU);
    EXPECT_TRUE(core::chooseInterfaceLanguage(*createPlatformServices(toolkit)).spanishUi);
    lockServerGroup(0);

    setServerLayout({"-layout", "us,es", "-variant", ",cat"});
    EXPECT_EQ(services->keyboardLayout(), 0x04090409U);
    lockServerGroup(1);
    EXPECT_EQ(services->keyboardLayout(), 0x0C0A0403U);
    lockServerGroup(0);
    EXPECT_EQ(services->keyboardLayout(), 0x04090409U);
}

TEST(XServer, LayoutHandleFollowsTheLayoutOfTheMomentAndTheTableStays) {
    layoutHandleFollowsTheLayoutOfTheMoment({});

    int screen = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screen);
    ASSERT_FALSE(xcb_connection_has_error(connection));
    layoutHandleFollowsTheLayoutOfTheMoment({nullptr, connection, screen});
    // The connection is still the program's, open, once the services are
    // gone.
    EXPECT_FALSE(xcb_connection_has_error(connection));
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    EXPECT_FALSE(xcb_connection_has_error(connection));
    xcb_disconnect(connection);
}

// On the program's own connection the services read the key presses from
// the events handed to them: a press to the active window, with the
// keysym that the server's keymap gives the key at the press's modifiers;
// none to another window, or while no window of the program is active.
// Services that connect by themselves see no presses.
TEST(XServer, KeyInputKeepsThePressesToTheActiveWindow) {
    setServerLayout({"es"});
    EXPECT_EQ(createPlatformServices()->nativeKeyInput(), nullptr);
    int screen = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screen);
    ASSERT_FALSE(xcb_connection_has_error(connection));
    {
        const auto services = createPlatformServices({nullptr, connection, screen});
        NativeKeyInput* input = services->nativeKeyInput();
        ASSERT_NE(input, nullptr);
        input->prepare();
        xcb_key_press_event_t press{};
        press.response_type = XCB_KEY_PRESS;
        press.detail = 47;  // AC10, Ñ with Shift on the Spanish layout
        press.state = 1;    // Shift
        press.event = 42;
        for (const std::uintptr_t activeWindow : {42U, 0U, 43U}) {
            input->windowSystemEvent(&press, activeWindow);
        }
        press.state = 0;
        input->windowSystemEvent(&press, 42);
        EXPECT_EQ(input->takeKeyPresses(),
                  (std::vector<NativeKeyPress>{{47, XKB_KEY_Ntilde}, {47, XKB_KEY_ntilde}}));
        EXPECT_TRUE(input->takeKeyPresses().empty());
    }
    xcb_disconnect(connection);
    setServerLayout({"us"});
}

// A program that prints and ends reads the layout at its start alone: a
// change afterwards is not asked about.
TEST(XServer, ServicesOfTheStartKeepTheStartLayout) {
    setServerLayout({"es"});
    const auto services = createPlatformServices({}, LayoutFollowing::StartOnly);
    EXPECT_EQ(services->keyboardLayout(), 0x0C0A0C0AU);
    setServerLayout({"us"});
    EXPECT_EQ(services->keyboardLayout(), 0x0C0A0C0AU);
    EXPECT_FALSE(services->refreshActiveLayout());
}

}  // namespace
}  // namespace garbolin::testing
