// SPDX-License-Identifier: GPL-3.0-or-later
#include "SafeEnvironment.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace garbolin::app {
namespace {

// Checks that absolutePathEntries keeps only the PATH entries starting with a slash, and that
// secureProcessEnvironment unsets XCOMPOSEFILE unless it names a regular file. The first test only
// compares strings, while the second changes the real process environment and works in a temporary
// folder.
TEST(SafeEnvironment, PathKeepsItsAbsoluteEntriesOnly) {
    // An empty entry means the current directory in a PATH search, so "/usr/bin::/bin" must lose
    // it and its colon, giving "/usr/bin:/bin".
    const struct {
        const char* path;
        const char* kept;
    } cases[] = {
        {"/usr/local/bin:/usr/bin:/bin", "/usr/local/bin:/usr/bin:/bin"},
        {".:/usr/bin", "/usr/bin"},
        {":/usr/bin", "/usr/bin"},
        {"/usr/bin:", "/usr/bin"},
        {"/usr/bin::/bin", "/usr/bin:/bin"},
        {"bin:../tools:/usr/bin:./x", "/usr/bin"},
        {"", ""},
        {".", ""},
        {"/", "/"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(absolutePathEntries(c.path), c.kept) << c.path;
    }
}

// The input method would wait for ever on a FIFO named as the compose
// file: such a name goes, a regular file's stays.
TEST(SafeEnvironment, ComposeFileMustBeARegularFile) {
    // A writable array, because mkdtemp replaces the X's in place.
    char folder[] = "/tmp/garbolin-compose-XXXXXX";
    ASSERT_NE(::mkdtemp(folder), nullptr);
    const std::string fifo = std::string(folder) + "/fifo";
    const std::string regular = std::string(folder) + "/Compose";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The temporary stream closes at the semicolon, so the file is complete before the loop.
    std::ofstream(regular) << "include \"%L\"\n";
    // All four paths exist, so an existence check alone would not pass.
    const struct {
        std::string value;
        bool kept;
    } cases[] = {{fifo, false}, {folder, false}, {"/dev/zero", false}, {regular, true}};
    for (const auto& c : cases) {
        ::setenv("XCOMPOSEFILE", c.value.c_str(), 1);
        secureProcessEnvironment();
        EXPECT_EQ(std::getenv("XCOMPOSEFILE") != nullptr, c.kept) << c.value;
    }
    ::unsetenv("XCOMPOSEFILE");
    ::unlink(fifo.c_str());
    ::unlink(regular.c_str());
    ::rmdir(folder);
}

}  // namespace
}  // namespace garbolin::app
