// SPDX-License-Identifier: GPL-3.0-or-later
// The folders of XKB data read only when nothing there can block a reader.

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "TemporaryFolder.h"
#include "platform/linux/session/XkbFolders.h"

namespace garbolin {
namespace {

namespace fs = std::filesystem;
using linux_backend::folderIsSafe;
using linux_backend::xkbDataFolders;
using Folders = std::vector<std::string>;

// Builds small folder trees on disk and checks which of them the XKB code accepts for reading. The
// first test puts single trees to folderIsSafe, with its limits on file size and entry count; the
// second gives xkbDataFolders a made-up environment and compares the folders it includes with
// those it passes over. Each test changes its tree step by step, so the order of the checks
// matters.
TEST(XkbFolders, FolderIsSafeWithFoldersAndRegularFilesOnly) {
    const testing::TemporaryFolder folder;
    const fs::path root = folder.path();
    fs::create_directories(root / "rules");
    fs::create_directories(root / "symbols/inner");
    folder.write("rules/evdev", "! model = keycodes\n");
    folder.write("symbols/inner/es", "");
    fs::create_symlink(root / "rules/evdev", root / "rules/base");
    // A link to nothing does not make the folder unsafe.
    fs::create_symlink(root / "nowhere", root / "symbols/dangling");
    EXPECT_TRUE(folderIsSafe(root.string(), 100, 100));
    // The tree holds seven entries, counting folders and links, against a limit of 3.
    EXPECT_FALSE(folderIsSafe(root.string(), 100, 3)) << "more entries than allowed";
    // rules/evdev has 19 bytes, over the limit of 4 but under 100.
    EXPECT_FALSE(folderIsSafe(root.string(), 4, 100)) << "a file larger than allowed";
    EXPECT_FALSE(folderIsSafe((root / "missing").string(), 100, 100));

    // Opening a FIFO to read waits until something opens it to write.
    ASSERT_EQ(::mkfifo((root / "symbols/inner/fifo").c_str(), 0600), 0);
    EXPECT_FALSE(folderIsSafe(root.string(), 100, 100));
    // Without the FIFO, only the link below can make the next check fail.
    fs::remove(root / "symbols/inner/fifo");
    // The link's target counts: /dev/zero is a device whose data never ends.
    fs::create_symlink("/dev/zero", root / "rules/zero");
    EXPECT_FALSE(folderIsSafe(root.string(), 100, 100));
}

// The library's order; a folder that is not safe to read is passed over,
// the system's root standing in for a root that is not.
TEST(XkbFolders, TheLibrarysFoldersThatAreSafe) {
    const testing::TemporaryFolder folder;
    const fs::path home = folder.path() / "home";
    fs::create_directories(home / ".xkb/symbols");
    fs::create_directories(home / ".config/xkb");
    fs::create_directories(folder.path() / "root/rules");
    const std::string root = (folder.path() / "root").string();
    const std::string extra = (folder.path() / "extra").string();
    // Left empty, and still expected among the included folders.
    fs::create_directories(extra);
    ASSERT_EQ(::mkfifo((folder.path() / "root/rules/evdev").c_str(), 0600), 0);

    auto found = xkbDataFolders(fixedEnvironment({{"HOME", home.string()}}));
    EXPECT_EQ(found.included, (Folders{home.string() + "/.config/xkb", home.string() + "/.xkb",
                                       "/usr/share/X11/xkb"}));
    EXPECT_EQ(found.passedOver, Folders{});

    // XDG_CONFIG_HOME replaces HOME/.config, and no xkb folder exists under it: a missing folder
    // is neither included nor reported as passed over.
    found = xkbDataFolders(fixedEnvironment({{"HOME", home.string()},
                                             {"XDG_CONFIG_HOME", folder.path().string()},
                                             {"XKB_CONFIG_EXTRA_PATH", extra},
                                             {"XKB_CONFIG_ROOT", root}}));
    EXPECT_EQ(found.included, (Folders{home.string() + "/.xkb", extra, "/usr/share/X11/xkb"}));
    EXPECT_EQ(found.passedOver, Folders{root});

    // One FIFO below symbols is enough to drop the whole .xkb folder.
    ASSERT_EQ(::mkfifo((home / ".xkb/symbols/es").c_str(), 0600), 0);
    found = xkbDataFolders(fixedEnvironment({{"HOME", home.string()}}));
    EXPECT_EQ(found.included, (Folders{home.string() + "/.config/xkb", "/usr/share/X11/xkb"}));
    EXPECT_EQ(found.passedOver, Folders{home.string() + "/.xkb"});
}

}  // namespace
}  // namespace garbolin
