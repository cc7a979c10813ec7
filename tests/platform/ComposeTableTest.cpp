// SPDX-License-Identifier: GPL-3.0-or-later
// Where the compose table comes from, and the keyboard library's messages
// through the program.

#include <sys/stat.h>
#include <xkbcommon/xkbcommon-keysyms.h>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "TemporaryFolder.h"
#include "platform/linux/keymap/ComposeTable.h"
#include "platform/linux/keymap/XkbHandles.h"
#include "platform/linux/keymap/XkbLog.h"

namespace garbolin {
namespace {

using linux_backend::ComposeFileState;
using linux_backend::ComposePlaces;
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

// Makes a FIFO, and opens it for writing after ten seconds, so that a
// reader that waits for it ends and its test fails instead of hanging.
class Fifo {
  public:
    explicit Fifo(std::string path) : path_(std::move(path)) {
        if (::mkfifo(path_.c_str(), 0600) != 0) {
            ADD_FAILURE() << "no FIFO at " << path_;
        }
        rescue_ = std::thread([this] {
            const auto start = std::chrono::steady_clock::now();
            while (!done_ && std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            for (int i = 0; i < 100 && !done_; ++i) {
                const int writer = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (writer >= 0) {
                    ::close(writer);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        });
    }
    ~Fifo() {
        done_ = true;
        rescue_.join();
    }
    Fifo(const Fifo&) = delete;
    Fifo& operator=(const Fifo&) = delete;
    const std::string& path() const { return path_; }

  private:
    std::string path_;
    std::atomic<bool> done_ = false;
    std::thread rescue_;
};

// A user's file is read only when it and everything it includes can be
// read without blocking, within the data limit; otherwise it counts as
// missing and the locale's table is read. The lists of a locale folder
// are read for every table: when one is a FIFO, there is no table.
TEST(ComposeTable, FilesAndTheirIncludesAreVettedBeforeReading) {
    const testing::TemporaryFolder folder;
    const Fifo fifo((folder.path() / "fifo").string());
    const std::string own = "<dead_acute> <a> : \"X\"\n";
    const std::string large(linux_backend::kComposeDataLimit * 2 / 3, '#');
    folder.write("large", large);
    const struct {
        const char* label;
        std::string text;
        ComposeFileState state;
    } cases[] = {
        {"own", own, ComposeFileState::Safe},
        {"own and the locale's", "include \"%L\"\n" + own, ComposeFileState::Safe},
        {"includes a FIFO", own + "include \"" + fifo.path() + "\"\n", ComposeFileState::Unsafe},
        {"includes a FIFO through %S", "  include  \"%S/fifo\"\n", ComposeFileState::Unsafe},
        {"includes a folder", "include \"" + folder.path().string() + "\"\n",
         ComposeFileState::Unsafe},
        {"includes a missing file", "include \"%S/none\"\n" + own, ComposeFileState::Safe},
        {"a comment", "# include \"" + fifo.path() + "\"\n" + own, ComposeFileState::Safe},
        {"includes itself", "include \"%S/user\"\n", ComposeFileState::Unsafe},
        {"too large", own + large + large, ComposeFileState::Unsafe},
        {"includes a large file twice", "include \"%S/large\"\ninclude \"%S/large\"\n",
         ComposeFileState::Unsafe},
    };
    // %S names the fixture's folder.
    const ComposePlaces places{folder.path().string(), "/nonexistent"};
    const ComposePlaces system = linux_backend::composePlaces(fixedEnvironment({}));
    const XkbContextPtr context(xkb_context_new(XKB_CONTEXT_NO_FLAGS));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string user = folder.write("user", c.text);
        EXPECT_EQ(linux_backend::composeFileState(user, places, "es_ES.UTF-8"), c.state);
    }
    // Through the library, the user's file, or the locale's table in its place.
    for (const auto& [text, composed] :
         {std::pair{own, "X"}, std::pair{own + "include \"" + fifo.path() + "\"\n", "\xC3\xA1"},
          std::pair{"include \"%L\"\ninclude \"" + fifo.path() + "\"\n", "\xC3\xA1"}}) {
        const std::string user = folder.write("user", text);
        const auto start = std::chrono::steady_clock::now();
        const XkbComposeTablePtr table =
            loadComposeTable(context.get(), "es_ES.UTF-8", std::vector{user}, system);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(acuteA(table.get()), composed);
    }
    EXPECT_EQ(linux_backend::safeComposeFile(std::vector{fifo.path()}, system, "es_ES.UTF-8"),
              linux_backend::localeComposeFile(system, "es_ES.UTF-8"));
    // What the library would read first: the first file there is.
    const std::string missing = (folder.path() / "missing").string();
    const std::string plain = folder.write("plain", own);
    for (const auto& [files, safe] :
         {std::pair{std::vector{missing, plain, fifo.path()}, true},
          std::pair{std::vector{missing, fifo.path(), plain}, false},
          std::pair{std::vector{missing}, true}, std::pair{std::vector<std::string>{}, true}}) {
        EXPECT_EQ(linux_backend::composeDataIsSafe(files, system, "es_ES.UTF-8"), safe)
            << files.size();
    }

    for (const char* list : {"locale.alias", "compose.dir"}) {
        SCOPED_TRACE(list);
        const testing::TemporaryFolder locales;
        const Fifo blocking((locales.path() / list).string());
        const ComposePlaces hostile{locales.path().string(), std::nullopt};
        EXPECT_FALSE(linux_backend::localeListsAreSafe(hostile));
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(loadComposeTable(context.get(), "es_ES.UTF-8", {}, hostile), nullptr);
        EXPECT_EQ(linux_backend::safeComposeFile({}, hostile, "es_ES.UTF-8"), std::nullopt);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    }
}

// The locale's file as the library finds it: through the aliases, the C
// locale as UTF-8, names relative to the folder.
TEST(ComposeTable, LocaleFileThroughTheFoldersLists) {
    const testing::TemporaryFolder folder;
    folder.write("locale.alias", "# aliases\nes_ES.utf8:\tes_ES.UTF-8\nbokmal  nb_NO.ISO8859-1\n");
    folder.write("compose.dir",
                 "en_US.UTF-8/Compose:\t\tes_ES.UTF-8\n"
                 "en_US.UTF-8/Compose:\t\ten_US.UTF-8\n"
                 "/elsewhere/Compose nb_NO.ISO8859-1\n");
    const ComposePlaces places{folder.path().string(), std::nullopt};
    const std::string own = folder.path().string() + "/en_US.UTF-8/Compose";
    using Found = std::optional<std::string>;
    EXPECT_EQ(linux_backend::localeComposeFile(places, "es_ES.utf8"), Found(own));
    EXPECT_EQ(linux_backend::localeComposeFile(places, "es_ES.UTF-8"), Found(own));
    EXPECT_EQ(linux_backend::localeComposeFile(places, "C"), Found(own));
    EXPECT_EQ(linux_backend::localeComposeFile(places, "bokmal"), Found("/elsewhere/Compose"));
    EXPECT_EQ(linux_backend::localeComposeFile(places, "xx_XX"), std::nullopt);
    EXPECT_EQ(linux_backend::localeComposeFile(places, "Compose"), std::nullopt);
}

// A locale without a compose file of its own (or one of any length) gets
// the C locale's table, quietly.
TEST(ComposeTable, LocaleWithoutATableFallsBackToC) {
    const XkbContextPtr context(xkb_context_new(XKB_CONTEXT_NO_FLAGS));
    linux_backend::XkbMessages messages;
    linux_backend::routeXkbLog(context.get(), &messages);
    for (const std::string& locale : {std::string("th_TH.UTF-8"), std::string("xx_NOWHERE.UTF-8"),
                                      std::string(100000, 'x') + ".UTF-8"}) {
        ::testing::internal::CaptureStderr();
        const XkbComposeTablePtr table = loadComposeTable(context.get(), locale);
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
        EXPECT_TRUE(messages.take().empty());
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
// lines become the first of them, cut short, handed over rather than
// written; a scope the caller dismisses hands over nothing.
TEST(XkbLog, OneLinePerCause) {
    const XkbContextPtr context(xkb_context_new(XKB_CONTEXT_NO_ENVIRONMENT_NAMES));
    linux_backend::XkbMessages messages;
    linux_backend::routeXkbLog(context.get(), &messages);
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
            EXPECT_TRUE(messages.take().empty()) << "handed over before the scope closed";
        }
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
        const std::vector<std::string> told = messages.take();
        if (dismissed) {
            EXPECT_TRUE(told.empty());
            continue;
        }
        ASSERT_EQ(told.size(), 1u);
        EXPECT_TRUE(told[0].starts_with("keyboard library: ")) << told[0];
        EXPECT_EQ(told[0].find('\n'), std::string::npos) << told[0];
        EXPECT_LT(told[0].size(), linux_backend::kShortLineLength + 40) << told[0];
    }
}

// Outside a scope each message is a line of its own; a context routed
// nowhere is quiet, and a scope on it still sees its messages.
TEST(XkbLog, UnscopedMessagesAndUnroutedContexts) {
    const std::string layout(100000, 'q');
    const xkb_rule_names names{"", "pc105", layout.c_str(), "", ""};
    const auto compile = [&names](xkb_context* context) {
        return XkbKeymapPtr(
            xkb_keymap_new_from_names(context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS));
    };
    const XkbContextPtr routed(xkb_context_new(XKB_CONTEXT_NO_ENVIRONMENT_NAMES));
    linux_backend::XkbMessages messages;
    linux_backend::routeXkbLog(routed.get(), &messages);
    EXPECT_EQ(compile(routed.get()), nullptr);
    EXPECT_GT(messages.take().size(), 1u);

    const XkbContextPtr nowhere(xkb_context_new(XKB_CONTEXT_NO_ENVIRONMENT_NAMES));
    linux_backend::routeXkbLog(nowhere.get(), nullptr);
    ::testing::internal::CaptureStderr();
    {
        linux_backend::XkbLogScope log(nowhere.get());
        EXPECT_EQ(compile(nowhere.get()), nullptr);
        EXPECT_TRUE(log.anyMessage());
    }
    EXPECT_EQ(compile(nowhere.get()), nullptr);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

}  // namespace
}  // namespace garbolin
