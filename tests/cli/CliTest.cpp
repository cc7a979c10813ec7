// SPDX-License-Identifier: GPL-3.0-or-later
// garbolin-table as a user runs it.

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "TemporaryFolder.h"
#include "TextLines.h"
#include "core/CopyText.h"
#include "core/Utf8.h"

namespace garbolin::testing {
namespace {

// Runs the garbolin-table program as a child process and compares its exit status, standard output
// and standard error with exact expectations. runTable starts it with the environment a test lists
// and nothing inherited, sends its output to a pipe, a terminal or a place that cannot be written,
// and returns a TableRun once the child has ended. The tests that could block on a FIFO or a
// silent server also start a rescue thread, which frees the child after a time limit, so that a
// regression shows as a failure and not as a hang.
struct TableRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Reads until end of file or an error, then closes the descriptor, which therefore belongs to this
// function from the call on. End of file comes only when no process holds the write end open any
// more.
std::string drain(int fd) {
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return text;
}

// Where the program's standard output goes.
enum class Output { Pipe, Terminal, FullDevice, Closed };

// A pseudo-terminal in raw mode, so that what the program writes arrives
// unchanged (no LF turned into CR LF); fds of -1 when there is none.
struct Terminal {
    int master = -1;
    int slave = -1;
};

Terminal openTerminal() {
    Terminal terminal;
    terminal.master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (terminal.master < 0 || ::grantpt(terminal.master) != 0 ||
        ::unlockpt(terminal.master) != 0) {
        // The slave is still -1 here, which is what runTable looks at to tell that there is no
        // terminal.
        return terminal;
    }
    // O_NOCTTY keeps the terminal from becoming the controlling terminal of the test process.
    terminal.slave = ::open(::ptsname(terminal.master), O_RDWR | O_NOCTTY | O_CLOEXEC);
    termios mode{};
    if (terminal.slave >= 0 && ::tcgetattr(terminal.slave, &mode) == 0) {
        ::cfmakeraw(&mode);
        ::tcsetattr(terminal.slave, TCSANOW, &mode);
    }
    return terminal;
}

// Runs garbolin-table with the arguments and exactly the environment given.
TableRun runTable(std::vector<std::string> arguments, std::vector<std::string> environment,
                  Output output = Output::Pipe) {
    // The path goes in before the pointers are collected, because an insertion may move the
    // strings. Both vectors are taken by value: posix_spawn wants pointers to writable characters,
    // and these copies live until the child has started.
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

    // The read end stays -1 for FullDevice and Closed, where there is nothing to read back; the
    // later checks of out[0] rest on this.
    int out[2] = {-1, -1};
    int err[2];
    TableRun run;
    if (output == Output::Terminal) {
        const Terminal terminal = openTerminal();
        out[0] = terminal.master;
        out[1] = terminal.slave;
    } else if (output == Output::FullDevice || output == Output::Closed) {
        // For Closed the device is opened only so that out[1] is valid in the common path below;
        // the child never gets it.
        out[1] = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    } else if (::pipe2(out, O_CLOEXEC) != 0) {
        return run;
    }
    if (out[1] < 0 || ::pipe2(err, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "no standard output for the program";
        return run;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (output == Output::Closed) {
        posix_spawn_file_actions_addclose(&actions, STDOUT_FILENO);
    } else {
        // The copy made by dup2 loses the close-on-exec flag, while the original descriptors keep
        // it. The child thus holds its standard streams but no spare pipe end that would delay the
        // end of file.
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    }
    posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
    pid_t pid = 0;
    const int spawned = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    // The parent must give up its own write ends before it drains, or read() would wait for ever
    // on a pipe that this process itself keeps open.
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    ::close(err[1]);
    // posix_spawn returns the error number itself. The run then keeps its status of -1, which no
    // exit status of a program can equal.
    if (spawned != 0) {
        if (out[0] >= 0) {
            ::close(out[0]);
        }
        ::close(err[0]);
        return run;
    }
    // The table is small enough for the pipe of stderr to wait. A terminal
    // answers the end of its last writer with an error, which ends drain().
    if (out[0] >= 0) {
        run.out = drain(out[0]);
    }
    run.err = drain(err[0]);
    // Waiting comes after draining: a child that fills the pipe cannot end until someone reads it.
    // A child ended by a signal has no exit status and gives -1.
    int status = 0;
    ::waitpid(pid, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// There is no DISPLAY here, so the keyboard comes from XKB_DEFAULT_LAYOUT and not from the server
// of whoever runs the tests.
std::vector<std::string> spanishSystem() {
    return {"XKB_DEFAULT_LAYOUT=es", "LANG=es_ES.UTF-8", "PATH=/usr/bin:/bin"};
}

TEST(GarbolinTable, PrintsTheWholeTableAsCopyGivesIt) {
    const TableRun run = runTable({}, spanishSystem());
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> lines = linesOf(run.out);
    ASSERT_EQ(lines.size(), 256U);
    EXPECT_EQ(lines[0] + "\r\n", core::kNullCharacterLine);
    // A row gives the code in decimal, the character, its key, then the code in hexadecimal,
    // binary and octal: 64 is 40, 0100 0000 and 100. A short key text such as "AltGr+ 2" is
    // followed by two tabs, the longer "Mayús+ AltGr+ 3" by one.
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

// --dead-keys fills the cells no key fills, and only those; without it the
// table is the one above.
TEST(GarbolinTable, DeadKeysFillTheEmptyKeyCells) {
    const TableRun plain = runTable({}, spanishSystem());
    const TableRun run = runTable({"--dead-keys"}, spanishSystem());
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = linesOf(run.out);
    const std::vector<std::string> plainLines = linesOf(plain.out);
    ASSERT_EQ(lines.size(), 256U);
    // The first four rows have a key only through a dead key; ñ has a key of its own and must stay
    // as it is without the option.
    const std::pair<int, std::string> rows[] = {
        {225, " 0225\tá\t´, A\t\tE1\t1110 0001\t341\t"},
        {193, " 0193\tÁ\t´, Mayús+ A\tC1\t1100 0001\t301\t"},
        {94, " 0094\t^\tMayús+ `, ESPACIO\t5E\t0101 1110\t136\t"},
        {255, " 0255\tÿ\tMayús+ ´, Y\tFF\t1111 1111\t377\t"},
        {241, " 0241\tñ\tÑ\t\tF1\t1111 0001\t361\t"},
    };
    for (const auto& [code, line] : rows) {
        EXPECT_EQ(lines[static_cast<std::size_t>(code)], line) << "code " << code;
    }
    // A row may differ from the plain table only where its key cell was empty. Such a cell shows
    // as three tabs in a row: the one after the character and the two after the empty text, as in
    // "á\t\t\tE1".
    for (std::size_t code = 0; code < lines.size(); ++code) {
        if (lines[code] != plainLines[code]) {
            EXPECT_NE(plainLines[code].find("\t\t\t"), std::string::npos) << code;
        }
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

    // Here the locale and the keyboard disagree, which shows that each line has its own source:
    // LANG=C gives English texts, while the layout es with the variant cat gives a Catalan
    // keyboard.
    run = runTable({"--info"}, {"XKB_DEFAULT_LAYOUT=es", "XKB_DEFAULT_VARIANT=cat", "LANG=C"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out,
              "System language: English (United States)\n"
              "Keyboard language: Catalan (Spain)\n"
              "Keyboard type: IBM enhanced (101- or 102-key) keyboard. 12 function keys.\n"
              "Interface language: English\n");
}

TEST(GarbolinTable, TerminalSeesControlCharactersAsSymbolsAndLfLineEnds) {
    const TableRun piped = runTable({}, spanishSystem());
    const TableRun shown = runTable({}, spanishSystem(), Output::Terminal);
    ASSERT_EQ(shown.status, 0) << shown.err;
    EXPECT_EQ(shown.err, "");
    EXPECT_TRUE(core::isValidUtf8(shown.out));
    EXPECT_EQ(shown.out.find('\r'), std::string::npos);

    // The lines are cut at LF alone, as the terminal gets them. When the loop ends, start is just
    // past the last LF, so it equals the size only if the output ends with a line end.
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = shown.out.find('\n', start)) != std::string::npos;
         start = end + 1) {
        lines.push_back(shown.out.substr(start, end - start));
    }
    EXPECT_EQ(start, shown.out.size()) << "text after the last line end";
    const std::vector<std::string> pipedLines = linesOf(piped.out);
    ASSERT_EQ(lines.size(), 256U);
    ASSERT_EQ(pipedLines.size(), 256U);
    for (std::size_t code = 0; code < 256; ++code) {
        // The set below leaves out the tab, which separates the cells, and NUL, which would end
        // the C string that holds the set.
        const std::string& line = lines[code];
        // Nothing else is written than what a terminal shows as it is.
        EXPECT_EQ(line.find_first_of("\x01\x02\x03\x04\x05\x06\x07\x08\x0A\x0B\x0C\x0D\x0E"
                                     "\x0F\x10\x11\x12\x13\x14\x15\x16\x17\x18\x19\x1A\x1B"
                                     "\x1C\x1D\x1E\x1F\x7F"),
                  std::string::npos)
            << "code " << code;
        // Controls are 0x00 to 0x1F, 0x7F and 0x80 to 0x9F. Every other row must be the same on a
        // terminal as in a pipe, and so must row 0, although its code is a control.
        const bool control = code < 0x20 || code == 0x7F || (code >= 0x80 && code < 0xA0);
        if (!control || code == 0) {
            EXPECT_EQ(line, pipedLines[code]) << "code " << code;
        }
    }
    // A control's line is the copied one with the symbol in its cell.
    const std::pair<std::size_t, std::string> symbols[] = {
        {0x01, "\u2401"}, {0x08, "\u2408"}, {0x09, "\u2409"}, {0x0A, "\u240A"}, {0x0D, "\u240D"},
        {0x1B, "\u241B"}, {0x1F, "\u241F"}, {0x7F, "\u2421"}, {0x81, "<81>"},   {0x9D, "<9D>"},
    };
    for (const auto& [code, symbol] : symbols) {
        std::string expected = pipedLines[code];
        // The character's cell begins after the first tab. The search for its end starts one byte
        // further on, because the cell of code 9 holds a tab itself: with the first tab at 5 the
        // cell is at 6, and the separator is found at 7.
        const std::size_t cell = expected.find('\t') + 1;
        expected.replace(cell, expected.find('\t', cell + 1) - cell, symbol);
        EXPECT_EQ(lines[code], expected) << "code " << code;
    }
}

TEST(GarbolinTable, EveryModeSaysWhenItCannotWrite) {
    // Writes to /dev/full fail because the device is full, writes to a closed descriptor because
    // it is not open. Both must end in the same message and in status 1, in each of the three
    // modes.
    for (const Output output : {Output::FullDevice, Output::Closed}) {
        for (const std::vector<std::string>& arguments :
             {std::vector<std::string>{}, {"--info"}, {"--help"}}) {
            const TableRun run = runTable(arguments, spanishSystem(), output);
            const std::string mode = arguments.empty() ? "table" : arguments[0];
            EXPECT_EQ(run.status, 1) << mode;
            EXPECT_EQ(run.err, "garbolin-table: could not write the output\n") << mode;
        }
    }
}

TEST(GarbolinTable, InfoIsFourLinesWhateverTheLocaleVariablesHold) {
    // The values hold line breaks and tabs, no language at all, a trailing CR, and bytes that are
    // not valid UTF-8. Each must fall back to English and leave no trace in the four lines.
    for (const char* value : {"es\tES\nXX", "_", "es_ES\r", "\xED\xA0\x80"}) {
        const TableRun run =
            runTable({"--info"}, {"XKB_DEFAULT_LAYOUT=us", std::string("LC_ALL=") + value});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out,
                  "System language: English (United States)\n"
                  "Keyboard language: English (United States)\n"
                  "Keyboard type: IBM enhanced (101- or 102-key) keyboard. 12 function keys.\n"
                  "Interface language: English\n")
            << ::testing::PrintToString(std::string(value));
    }
}

TEST(GarbolinTable, HelpAndBadOptions) {
    const TableRun help = runTable({"--help"}, spanishSystem());
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--info"), std::string::npos);
    // Help holds nothing that a terminal needs to see differently, so both outputs must be equal.
    EXPECT_EQ(runTable({"--help"}, spanishSystem(), Output::Terminal).out, help.out);

    for (const char* bad : {"--bogus", "-x", "table"}) {
        const TableRun run = runTable({bad}, spanishSystem());
        // Status 2 stands for a wrong command line, apart from the 1 of a failed write. Nothing
        // may reach standard output, where a reader could take it for a table.
        EXPECT_EQ(run.status, 2) << bad;
        EXPECT_EQ(run.out, "") << bad;
        EXPECT_NE(run.err.find(bad), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
    }
}

// The lines of what the program writes on standard error, each ended by LF.
std::vector<std::string> messageLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        lines.push_back(text.substr(start, end - start));
    }
    // Text without a final LF is reported as a failure but is not among the lines returned. Empty
    // text gives no lines and no failure.
    EXPECT_EQ(start, text.size()) << "text after the last line end";
    return lines;
}

// Seconds since a start.
double secondsSince(std::chrono::steady_clock::time_point start) {
    // The steady clock is not moved by changes of the system time, so the limits measured with it
    // hold.
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A FIFO in the place of a compose file, or included by one, would block
// its reader until someone writes to it: the table comes from the locale's
// file all the same, at once. (After 10 seconds the test opens the FIFO
// itself, so that a program that waits for it ends and the test fails
// instead of hanging.)
TEST(GarbolinTable, ComposeFileThatIsAFifoIsPassedOver) {
    const TemporaryFolder folder;
    const std::string fifo = (folder.path() / "compose").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The harmless include of the locale's own file comes first, so the FIFO is found only if the
    // includes after the first are looked at too.
    const std::string includer =
        folder.write("includer", "include \"%L\"\ninclude \"" + fifo + "\"\n");
    std::filesystem::create_directories(folder.path() / "home/.config");
    std::filesystem::create_symlink(fifo, folder.path() / "home/.XCompose");
    std::filesystem::create_symlink(fifo, folder.path() / "home/.config/XCompose");
    const std::string home = (folder.path() / "home").string();
    std::atomic<bool> finished = false;
    std::thread rescue([&] {
        const auto start = std::chrono::steady_clock::now();
        while (!finished) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            if (secondsSince(start) < 10) {
                continue;
            }
            // Opening a FIFO for writing without blocking fails while nobody reads it, so this
            // succeeds only when the child is stuck. Closing it again gives the child an end of
            // file.
            const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (writer >= 0) {
                ::close(writer);
            }
        }
    });
    // Each run adds one variable, so each way to the FIFO is tried alone. The run with
    // XDG_CONFIG_HOME has no HOME, and reaches it only through the configuration folder.
    for (const std::string& variable : {"XCOMPOSEFILE=" + fifo, "XCOMPOSEFILE=" + includer,
                                        "HOME=" + home, "XDG_CONFIG_HOME=" + home + "/.config"}) {
        SCOPED_TRACE(variable);
        const auto start = std::chrono::steady_clock::now();
        std::vector<std::string> environment = spanishSystem();
        environment.push_back(variable);
        const TableRun run = runTable({"--dead-keys"}, environment);
        // The limit lies below the 10 seconds of the rescue, so a run that only ended because it
        // was rescued fails here.
        EXPECT_LT(secondsSince(start), 5);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        const std::vector<std::string> lines = linesOf(run.out);
        ASSERT_EQ(lines.size(), 256U);
        // The row of á (0xE1 is 225) has its dead key, which shows that a compose table was really
        // read and not just skipped.
        EXPECT_EQ(lines[0xE1], " 0225\t\xC3\xA1\t\xC2\xB4, A\t\tE1\t1110 0001\t341\t");
    }
    // The locale folder's own lists, read for any table.
    std::filesystem::create_directories(folder.path() / "locales");
    // The link stands in the place of a list in the locale folder, not of a compose file, so this
    // run needs XLOCALEDIR and no compose variable.
    std::filesystem::create_symlink(fifo, folder.path() / "locales/locale.alias");
    std::vector<std::string> environment = spanishSystem();
    environment.push_back("XLOCALEDIR=" + (folder.path() / "locales").string());
    const auto start = std::chrono::steady_clock::now();
    const TableRun run = runTable({"--dead-keys"}, environment);
    EXPECT_LT(secondsSince(start), 5);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(linesOf(run.out).size(), 256U);
    // The flag must be set before join(), since the thread's loop ends only on it.
    finished = true;
    rescue.join();
}

// Values of any length in the locale and keyboard variables: the library's
// messages and the program's own come as a few short lines.
TEST(GarbolinTable, MessagesStayShortWhateverTheValues) {
    const std::string huge(100000, 'q');
    // The long value is put in one variable at a time, so a message that quotes it whole shows up
    // as a line far over the limit.
    const std::vector<std::vector<std::string>> environments = {
        {"XKB_DEFAULT_LAYOUT=es", "LANG=" + huge, "PATH=/usr/bin:/bin"},
        {"XKB_DEFAULT_LAYOUT=es", "LANG=th_TH.UTF-8", "PATH=/usr/bin:/bin"},
        {"XKB_DEFAULT_LAYOUT=" + huge, "LANG=C", "PATH=/usr/bin:/bin"},
        {"XKB_DEFAULT_LAYOUT=es", "XKB_DEFAULT_VARIANT=" + huge, "LANG=C"},
        {"XKB_DEFAULT_LAYOUT=es", "XKB_DEFAULT_OPTIONS=" + huge, "LANG=C"},
    };
    for (const auto& environment : environments) {
        const TableRun run = runTable({"--dead-keys"}, environment);
        // Values that cannot be used are not an error: the whole table still comes out, with at
        // most two lines of messages.
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(linesOf(run.out).size(), 256U);
        const std::vector<std::string> lines = messageLines(run.err);
        EXPECT_LE(lines.size(), 2U) << run.err.substr(0, 2000);
        for (const std::string& line : lines) {
            // The length is counted in characters, not bytes, so quotes or letters outside ASCII
            // do not use up more of the limit.
            EXPECT_LE(core::utf8Length(line), 300U) << line.substr(0, 400);
        }
    }
}

// An X server that takes the connection and never answers (as a stopped
// one does: the system accepts for it): after a bounded wait the program
// says so in one line and reads the keyboard as without a display.
TEST(GarbolinTable, SilentServerIsGivenUpAfterABoundedWait) {
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(listener, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int display = -1;
    // An X display over TCP listens on port 6000 plus its number, so the search tries 6090 to 6189
    // and keeps the first that is free.
    for (int candidate = 90; candidate < 190 && display < 0; ++candidate) {
        address.sin_port = htons(static_cast<std::uint16_t>(6000 + candidate));
        if (::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
            display = candidate;
        }
    }
    ASSERT_GE(display, 0) << "no free X port";
    ASSERT_EQ(::listen(listener, 4), 0);

    // Closing the socket after 20 seconds resets the waiting connection, so
    // that a program that would wait for ever ends and the test fails.
    std::atomic<bool> finished = false;
    // The thread owns the closing of the socket in both cases, at the end of the test or after the
    // 20 seconds; the test itself must not close it.
    std::thread rescue([&] {
        const auto start = std::chrono::steady_clock::now();
        while (!finished && secondsSince(start) < 20) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        ::close(listener);
    });
    const auto start = std::chrono::steady_clock::now();
    // A host address in DISPLAY makes the client connect over TCP, to the listener above, and not
    // to a local socket.
    const TableRun run = runTable({"--info"}, {"DISPLAY=127.0.0.1:" + std::to_string(display),
                                               "XKB_DEFAULT_LAYOUT=es", "LANG=es_ES.UTF-8"});
    const double seconds = secondsSince(start);
    finished = true;
    rescue.join();
    // The bound is under the 20 seconds of the rescue, so a program freed only by the reset
    // connection does not pass.
    EXPECT_LT(seconds, 15);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("Idioma del Teclado: Español (España)"), std::string::npos) << run.out;
    EXPECT_EQ(messageLines(run.err).size(), 1U) << run.err;
    EXPECT_NE(run.err.find("does not answer"), std::string::npos) << run.err;
}

// Folders of XKB data named from outside that hold a FIFO (the rules, a
// layout's symbols) would block the reader: they are passed over, and the
// system's data read instead, at once.
TEST(GarbolinTable, XkbFoldersWithAFifoArePassedOver) {
    const TemporaryFolder folder;
    std::filesystem::create_directories(folder.path() / "root/rules");
    std::filesystem::create_directories(folder.path() / "home/.xkb/symbols");
    // Each FIFO is reached through a variable of its own: the rules through XKB_CONFIG_ROOT, the
    // symbols of the layout es through HOME.
    const std::vector<std::string> fifos = {(folder.path() / "root/rules/evdev").string(),
                                            (folder.path() / "home/.xkb/symbols/es").string()};
    for (const std::string& fifo : fifos) {
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    }
    std::atomic<bool> finished = false;
    std::thread rescue([&] {
        const auto start = std::chrono::steady_clock::now();
        while (!finished) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            for (const std::string& fifo : fifos) {
                // Until 10 seconds have passed the FIFOs are left alone, with -1 in place of a
                // descriptor. After that both are tried in each round, since either may be the one
                // that blocks.
                const int writer = secondsSince(start) < 10
                                       ? -1
                                       : ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (writer >= 0) {
                    ::close(writer);
                }
            }
        }
    });
    for (const std::string& variable : {"XKB_CONFIG_ROOT=" + (folder.path() / "root").string(),
                                        "HOME=" + (folder.path() / "home").string()}) {
        SCOPED_TRACE(variable);
        std::vector<std::string> environment = spanishSystem();
        environment.push_back(variable);
        const auto start = std::chrono::steady_clock::now();
        const TableRun run = runTable({}, environment);
        EXPECT_LT(secondsSince(start), 5);
        ASSERT_EQ(run.status, 0) << run.err;
        const std::vector<std::string> lines = linesOf(run.out);
        ASSERT_EQ(lines.size(), 256U);
        // The row of ñ (0xF1 is 241) has its key only if the Spanish layout was read from the
        // system's data.
        EXPECT_EQ(lines[0xF1], " 0241\t\xC3\xB1\t\xC3\x91\t\tF1\t1111 0001\t361\t");
    }
    finished = true;
    rescue.join();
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
    // These two rows tell the layouts apart: on the Spanish one AltGr+ 2 gives @ and Mayús+ 2
    // gives the quotation mark, while on the layout us named in the environment Shift and 2 give
    // @.
    EXPECT_EQ(lines[64], " 0064\t@\tAltGr+ 2\t\t40\t0100 0000\t100\t");
    EXPECT_EQ(lines[34], " 0034\t\"\tMayús+ 2\t\t22\t0010 0010\t42\t");
}

// Started without standard output, the program must not take the X
// connection for it and write the table into the connection.
TEST(GarbolinTableOnServer, ClosedOutputIsAFailure) {
    const char* display = std::getenv("DISPLAY");
    ASSERT_NE(display, nullptr);
    // A new descriptor gets the lowest free number, so with standard output closed the connection
    // to the server could become number 1, and writes to it would succeed. The program must report
    // the failure instead.
    const TableRun run =
        runTable({}, {std::string("DISPLAY=") + display, "LANG=C"}, Output::Closed);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "garbolin-table: could not write the output\n");
}

}  // namespace
}  // namespace garbolin::testing
