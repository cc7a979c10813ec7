// garbolin-table as a user runs it.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/CopyText.h"

namespace garbolin::testing {
namespace {

struct TableRun {
    int status = -1;
    std::string out;
    std::string err;
};

std::string drain(int fd) {
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return text;
}

// Runs garbolin-table with the arguments and exactly the environment given.
TableRun runTable(std::vector<std::string> arguments, std::vector<std::string> environment) {
    arguments.insert(arguments.begin(), GARBOLIN_TABLE_PATH);
    std::vector<char*> argv;
    for (std::string& a : arguments) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& e : environment) {
        envp.push_back(e.data());
    }
    envp.push_back(nullptr);

    int out[2];
    int err[2];
    TableRun run;
    if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) {
        return run;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
    pid_t pid = 0;
    const int spawned = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    ::close(err[1]);
    if (spawned != 0) {
        ::close(out[0]);
        ::close(err[0]);
        return run;
    }
    // The table is small enough for the pipe of stderr to wait.
    run.out = drain(out[0]);
    run.err = drain(err[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::vector<std::string> spanishSystem() {
    return {"XKB_DEFAULT_LAYOUT=es", "LANG=es_ES.UTF-8", "PATH=/usr/bin:/bin"};
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(text.substr(start, end - start));
    }
    EXPECT_EQ(start, text.size()) << "text after the last line end";
    return lines;
}

TEST(GarbolinTable, PrintsTheWholeTableAsCopyGivesIt) {
    const TableRun run = runTable({}, spanishSystem());
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> lines = linesOf(run.out);
    ASSERT_EQ(lines.size(), 256U);
    EXPECT_EQ(lines[0] + "\r\n", core::nullCharacterLine());
    const std::pair<int, std::string> rows[] = {
        {64, " 0064\t@\tAltGr+ 2\t\t40\t0100 0000\t100\t"},
        {241, " 0241\tñ\tÑ\t\tF1\t1111 0001\t361\t"},
        {163, " 0163\t£\tMayús+ AltGr+ 3\tA3\t1010 0011\t243\t"},
        {225, " 0225\tá\t\t\tE1\t1110 0001\t341\t"},
        {255, " 0255\tÿ\t\t\tFF\t1111 1111\t377\t"},
    };
    for (const auto& [code, line] : rows) {
        EXPECT_EQ(lines[static_cast<std::size_t>(code)], line) << "code " << code;
    }
}

TEST(GarbolinTable, InfoNamesLanguagesAndKeyboard) {
    TableRun run = runTable({"--info"}, spanishSystem());
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out,
              "Idioma del Sistema: Español (España)\n"
              "Idioma del Teclado: Español (España)\n"
              "Tipo de Teclado: Teclado IBM® extendido (101 ó 102 teclas). 12 teclas de función.\n"
              "Idioma de la interfaz: Español\n");

    run = runTable({"--info"}, {"XKB_DEFAULT_LAYOUT=es", "XKB_DEFAULT_VARIANT=cat", "LANG=C"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out,
              "System language: English (United States)\n"
              "Keyboard language: Catalan (Spain)\n"
              "Keyboard type: IBM enhanced (101- or 102-key) keyboard. 12 function keys.\n"
              "Interface language: English\n");
}

TEST(GarbolinTable, HelpAndBadOptions) {
    const TableRun help = runTable({"--help"}, spanishSystem());
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--info"), std::string::npos);

    for (const char* bad : {"--bogus", "-x", "table"}) {
        const TableRun run = runTable({bad}, spanishSystem());
        EXPECT_EQ(run.status, 2) << bad;
        EXPECT_EQ(run.out, "") << bad;
        EXPECT_NE(run.err.find(bad), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
    }
}

// On the X server of $DISPLAY (scripts/with-xvfb.sh), after `setxkbmap es`.
TEST(GarbolinTableOnServer, FollowsTheServersLayout) {
    const char* display = std::getenv("DISPLAY");
    ASSERT_NE(display, nullptr);
    // The server's layout wins over the configuration.
    const TableRun run =
        runTable({}, {std::string("DISPLAY=") + display, "XKB_DEFAULT_LAYOUT=us", "LANG=C"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = linesOf(run.out);
    ASSERT_EQ(lines.size(), 256U);
    EXPECT_EQ(lines[64], " 0064\t@\tAltGr+ 2\t\t40\t0100 0000\t100\t");
    EXPECT_EQ(lines[34], " 0034\t\"\tMayús+ 2\t\t22\t0010 0010\t42\t");
}

}  // namespace
}  // namespace garbolin::testing
