// SPDX-License-Identifier: GPL-3.0-or-later
#include "SafeEnvironment.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace garbolin::app {
namespace {

TEST(SafeEnvironment, PathKeepsItsAbsoluteEntriesOnly) {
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

TEST(SafeEnvironment, FontLanguageOfALocale) {
    const struct {
        std::string locale;
        const char* tag;
    } cases[] = {
        {"es_ES.UTF-8", "es-es"},
        {"es_419.UTF-8", "es-419"},
        {"ca_ES@valencia", "ca-es"},
        {"ast_ES", "ast-es"},
        {"de", "de"},
        {"C.UTF-8", "en"},
        {"C", "en"},
        {"POSIX", "en"},
        {"", "en"},
        {"es_ES\n\x1B[31m", "en"},
        {"toolong_ES", "en"},
        {"es_Spain.UTF-8", "en"},
        {std::string(120000, 'q'), "en"},
        {"es_ES.UTF-8" + std::string(120000, 'q'), "es-es"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fontLanguageOfLocale(c.locale), c.tag) << c.locale.substr(0, 40);
    }
}

// The toolkit's input method would wait for ever on a FIFO in the place of
// the first compose file there is, or included by it: it is pointed at the
// next file that is safe to read. A file that is safe is left as it is.
TEST(SafeEnvironment, ComposeFileIsOneThatIsSafeToRead) {
    char folder[] = "/tmp/garbolin-compose-XXXXXX";
    ASSERT_NE(::mkdtemp(folder), nullptr);
    const std::string fifo = std::string(folder) + "/fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string regular = std::string(folder) + "/Compose";
    std::ofstream(regular) << "include \"%L\"\n";
    const std::string includer = std::string(folder) + "/includer";
    std::ofstream(includer) << "include \"" << fifo << "\"\n";
    const std::string home = std::string(folder) + "/home";
    ASSERT_EQ(::mkdir(home.c_str(), 0700), 0);
    ASSERT_EQ(::symlink(fifo.c_str(), (home + "/.XCompose").c_str()), 0);
    const std::string emptyHome = std::string(folder) + "/empty";
    ASSERT_EQ(::mkdir(emptyHome.c_str(), 0700), 0);
    const std::string locales = std::string(folder) + "/locales";
    ASSERT_EQ(::mkdir(locales.c_str(), 0700), 0);
    ASSERT_EQ(::symlink(fifo.c_str(), (locales + "/locale.alias").c_str()), 0);
    const char* const localeFile = "/usr/share/X11/locale/en_US.UTF-8/Compose";

    ::setenv("LANG", "es_ES.UTF-8", 1);
    ::unsetenv("LC_ALL");
    ::unsetenv("LC_CTYPE");
    ::unsetenv("XDG_CONFIG_HOME");
    const struct {
        const char* composeFile;  // XCOMPOSEFILE before, or null
        std::string home;
        std::optional<std::string> expected;  // XCOMPOSEFILE after
    } cases[] = {
        {fifo.c_str(), emptyHome, localeFile},     {folder, emptyHome, localeFile},
        {"/dev/zero", emptyHome, localeFile},      {regular.c_str(), home, regular},
        {includer.c_str(), emptyHome, localeFile}, {nullptr, home, localeFile},
        {nullptr, emptyHome, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.composeFile != nullptr ? c.composeFile : c.home.c_str());
        if (c.composeFile != nullptr) {
            ::setenv("XCOMPOSEFILE", c.composeFile, 1);
        } else {
            ::unsetenv("XCOMPOSEFILE");
        }
        ::setenv("HOME", c.home.c_str(), 1);
        secureProcessEnvironment();
        const char* after = std::getenv("XCOMPOSEFILE");
        EXPECT_EQ(after != nullptr ? std::optional<std::string>(after) : std::nullopt, c.expected);
    }
    // The locale folder's lists are read for any table: a folder whose
    // lists are not safe to read goes for the system's.
    ::setenv("XLOCALEDIR", locales.c_str(), 1);
    ::unsetenv("XCOMPOSEFILE");
    secureProcessEnvironment();
    EXPECT_EQ(std::getenv("XLOCALEDIR"), nullptr);
    ::unsetenv("XCOMPOSEFILE");
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace garbolin::app
