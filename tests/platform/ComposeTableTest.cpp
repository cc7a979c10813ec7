// SPDX-License-Identifier: GPL-3.0-or-later
// Where the compose table comes from, and the keyboard library's messages
// through the program.

#include <sys/stat.h>
#include <xkbcommon/xkbcommon-keysyms.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "TemporaryFolder.h"
#include "platform/linux/keymap/ComposeTable.h"
#include "platform/linux/keymap/XkbHandles.h"
#include "platform/linux/keymap/XkbLog.h"

namespace garbolin {
namespace {

using linux_backend::loadComposeTable;
using linux_backend::XkbComposeStatePtr;
using linux_backend::XkbComposeTablePtr;

// What the table composes of the dead acute and "a".
std::string acuteA(xkb_compose_table* table) {
    const XkbComposeStatePtr state(xkb_compose_state_new(table, XKB_COMPOSE_STATE_NO_FLAGS));
    xkb_compose_state_feed(state.get(), XKB_KEY_dead_acute);
    xkb_compose_state_feed(state.get(), XKB_KEY_a);
    char text[16] = {};
    xkb_compose_state_get_utf8(state.get(), text, sizeof text);
    return text;
}

TEST(ComposeTable, UserFilesInTheLibrarysOrder) {
    using Files = std::vector<std::string>;
    EXPECT_EQ(linux_backend::userComposeFiles(fixedEnvironment({})), Files{});
    EXPECT_EQ(linux_backend::userComposeFiles(fixedEnvironment({{"HOME", "/h"}})),
              (Files{"/h/.config/XCompose", "/h/.XCompose"}));
    EXPECT_EQ(linux_backend::userComposeFiles(fixedEnvironment(
                  {{"HOME", "/h"}, {"XDG_CONFIG_HOME", "/c"}, {"XCOMPOSEFILE", "/x"}})),
              (Files{"/x", "/c/XCompose", "/h/.XCompose"}));
}

// The first regular file of the user's is read; a FIFO (which would block
// the reader until someone writes to it), a folder or a missing file is
// passed over, and with none the locale's table is read.
TEST(ComposeTable, OnlyRegularUserFilesAreRead) {
    const testing::TemporaryFolder folder;
    const std::string fifo = (folder.path() / "fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string own = folder.write("own", "<dead_acute> <a> : \"X\"\n");
    const std::string missing = (folder.path() / "missing").string();
    const std::string directory = folder.path().string();
    const XkbContextPtr context(xkb_context_new(XKB_CONTEXT_NO_FLAGS));

    const struct {
        std::vector<std::string> files;
        std::string composed;
    } cases[] = {
        {{fifo, own}, "X"},
        {{missing, directory, fifo}, "\xC3\xA1"},
        {{own, fifo}, "X"},
        {{}, "\xC3\xA1"},
    };
    for (const auto& c : cases) {
        const auto start = std::chrono::steady_clock::now();
        const XkbComposeTablePtr table = loadComposeTable(context.get(), "es_ES.UTF-8", c.files);
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(acuteA(table.get()), c.composed);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    }
    EXPECT_TRUE(linux_backend::isRegularFile(own));
    EXPECT_FALSE(linux_backend::isRegularFile(fifo));
    EXPECT_FALSE(linux_backend::isRegularFile(directory));
}

// A locale without a compose file of its own (or one of any length) gets
// the C locale's table, quietly.
TEST(ComposeTable, LocaleWithoutATableFallsBackToC) {
    const XkbContextPtr context(xkb_context_new(XKB_CONTEXT_NO_FLAGS));
    linux_backend::routeXkbLog(context.get());
    for (const std::string& locale : {std::string("th_TH.UTF-8"), std::string("xx_NOWHERE.UTF-8"),
                                      std::string(100000, 'x') + ".UTF-8"}) {
        ::testing::internal::CaptureStderr();
        const XkbComposeTablePtr table = loadComposeTable(context.get(), locale);
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(acuteA(table.get()), "\xC3\xA1");
    }
}

TEST(XkbLog, EveryMessageIsOneShortLine) {
    const std::string longValue(100000, 'x');
    const std::string cut(linux_backend::kShortLineLength - 3, 'x');
    const struct {
        std::string message;
        std::string line;
    } cases[] = {
        {"Failed to compile keymap\n", "Failed to compile keymap"},
        {"\t/usr/share/X11/xkb\n", " /usr/share/X11/xkb"},
        {"a\nb\x7F"
         "c",
         "a b c"},
        {longValue, cut + "..."},
        {std::string(linux_backend::kShortLineLength, 'y'),
         std::string(linux_backend::kShortLineLength, 'y')},
        // Cut between characters, never inside one.
        {std::string(linux_backend::kShortLineLength - 4, 'z') +
             "\xC3\xA1\xC3\xA1\xC3\xA1\xC3\xA1\xC3\xA1",
         std::string(linux_backend::kShortLineLength - 4, 'z') + "\xC3\xA1..."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(linux_backend::shortLine(c.message), c.line) << c.message.substr(0, 40);
    }
}

// The names of a keymap that does not compile: the library's several
// lines become the first of them, cut short; a scope the caller dismisses
// writes nothing.
TEST(XkbLog, OneLinePerCause) {
    const XkbContextPtr context(xkb_context_new(XKB_CONTEXT_NO_ENVIRONMENT_NAMES));
    linux_backend::routeXkbLog(context.get());
    const std::string layout(100000, 'q');
    const xkb_rule_names names{"", "pc105", layout.c_str(), "", ""};
    for (const bool dismissed : {false, true}) {
        ::testing::internal::CaptureStderr();
        {
            linux_backend::XkbLogScope log(context.get());
            EXPECT_EQ(XkbKeymapPtr(xkb_keymap_new_from_names(context.get(), &names,
                                                             XKB_KEYMAP_COMPILE_NO_FLAGS)),
                      nullptr);
            EXPECT_TRUE(log.anyMessage());
            if (dismissed) {
                log.dismiss();
            }
        }
        const std::string written = ::testing::internal::GetCapturedStderr();
        if (dismissed) {
            EXPECT_EQ(written, "");
            continue;
        }
        ASSERT_FALSE(written.empty());
        EXPECT_EQ(written.find('\n'), written.size() - 1) << written;
        EXPECT_LT(written.size(), linux_backend::kShortLineLength + 80) << written;
    }
}

}  // namespace
}  // namespace garbolin
