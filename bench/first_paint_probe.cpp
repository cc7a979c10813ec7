// SPDX-License-Identifier: GPL-3.0-or-later
// Times programs on the X display it is given: from starting a program to
// the first drawing it makes on the screen, its resident memory then, and
// from a key press to the drawing that answers it, the first press after
// start apart from the later ones (which go back and forth between two
// rows), and from a later key whose row is far out of view, as the first
// key's is. Drawing is read through the X DAMAGE
// extension on the root window, so every program is timed by what the
// screen shows, whatever toolkit it uses. The programs are started in turn,
// round after round, so that a slow moment of the machine falls on all of
// them alike.
//
// Usage: first_paint_probe [--rounds N] [--keys N] [--compare A:B]... NAME=PROGRAM...
//        first_paint_probe --runs N [--compare A:B]... NAME=PROGRAM...
//          (--runs: start to exit, output thrown away, no display needed)
// Each PROGRAM is a path; arguments follow after commas (path,arg,arg).
// --compare prints the ratios of A's medians to B's.

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Program {
    std::string name;
    std::vector<std::string> argv;
    std::vector<double> firstPaint, rssMiB, firstKey, laterKeys, farKey, runs;
};

std::optional<Program> parseProgram(const std::string& argument) {
    const auto equals = argument.find('=');
    if (equals == std::string::npos || equals == 0) {
        return std::nullopt;
    }
    Program program;
    program.name = argument.substr(0, equals);
    std::string rest = argument.substr(equals + 1);
    std::size_t start = 0;
    while (true) {
        const auto comma = rest.find(',', start);
        program.argv.push_back(rest.substr(start, comma - start));
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
    return program.argv.front().empty() ? std::nullopt : std::optional<Program>(program);
}

pid_t spawn(const Program& program) {
    std::vector<char*> argv;
    for (const std::string& argument : program.argv) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        std::fprintf(stderr, "first_paint_probe: cannot start %s\n", argv[0]);
        std::exit(1);
    }
    return pid;
}

void stop(pid_t pid) {
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
}

double residentMiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
        }
    }
    return 0;
}

class DamageWatch {
  public:
    DamageWatch() : display_(XOpenDisplay(nullptr)) {
        if (display_ == nullptr) {
            std::fputs("first_paint_probe: cannot open the display\n", stderr);
            std::exit(1);
        }
        int error = 0;
        if (!XDamageQueryExtension(display_, &damageEvent_, &error)) {
            std::fputs("first_paint_probe: the display has no DAMAGE extension\n", stderr);
            std::exit(1);
        }
        root_ = DefaultRootWindow(display_);
        XSelectInput(display_, root_, SubstructureNotifyMask);
        damage_ = XDamageCreate(display_, root_, XDamageReportNonEmpty);
        XSync(display_, False);
    }
    ~DamageWatch() {
        XDamageDestroy(display_, damage_);
        XCloseDisplay(display_);
    }

    // Forgets what was drawn and mapped so far.
    void settle(int quietMilliseconds) {
        const auto deadline = Clock::now() + std::chrono::milliseconds(quietMilliseconds);
        while (Clock::now() < deadline) {
            XDamageSubtract(display_, damage_, None, None);
            XSync(display_, False);
            while (XPending(display_) > 0) {
                XEvent event;
                XNextEvent(display_, &event);
            }
            usleep(5000);
        }
        XDamageSubtract(display_, damage_, None, None);
        XSync(display_, False);
        while (XPending(display_) > 0) {
            XEvent event;
            XNextEvent(display_, &event);
        }
    }

    // Waits for the next drawing; remembers the last top-level window
    // mapped meanwhile. False after the timeout.
    bool waitForDrawing(int timeoutMilliseconds) {
        const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMilliseconds);
        while (Clock::now() < deadline) {
            while (XPending(display_) > 0) {
                XEvent event;
                XNextEvent(display_, &event);
                if (event.type == MapNotify) {
                    mapped_ = event.xmap.window;
                } else if (event.type == damageEvent_ + XDamageNotify) {
                    XDamageSubtract(display_, damage_, None, None);
                    XFlush(display_);
                    return true;
                }
            }
            pollfd fd{ConnectionNumber(display_), POLLIN, 0};
            poll(&fd, 1, 2);
        }
        return false;
    }

    void focusMapped() {
        if (mapped_ != None) {
            XSetInputFocus(display_, mapped_, RevertToPointerRoot, CurrentTime);
            XSync(display_, False);
        }
    }

    void pressKey(KeySym symbol) {
        const KeyCode code = XKeysymToKeycode(display_, symbol);
        XTestFakeKeyEvent(display_, code, True, CurrentTime);
        XTestFakeKeyEvent(display_, code, False, CurrentTime);
        XFlush(display_);
    }

  private:
    Display* display_;
    Window root_ = None;
    Window mapped_ = None;
    Damage damage_ = 0;
    int damageEvent_ = 0;
};

void measureRound(DamageWatch& screen, Program& program, int keys) {
    screen.settle(150);
    const auto start = Clock::now();
    const pid_t pid = spawn(program);
    if (!screen.waitForDrawing(20000)) {
        std::fprintf(stderr, "first_paint_probe: %s drew nothing\n", program.name.c_str());
        stop(pid);
        std::exit(1);
    }
    program.firstPaint.push_back(millisecondsSince(start));
    program.rssMiB.push_back(residentMiB(pid));
    if (keys > 0) {
        // A user's first key comes when the window has been there a moment.
        screen.settle(700);
        screen.focusMapped();
        screen.settle(200);
        for (int k = 0; k < keys; ++k) {
            const auto pressed = Clock::now();
            screen.pressKey(k % 2 == 0 ? XK_a : XK_b);
            if (!screen.waitForDrawing(5000)) {
                std::fprintf(stderr, "first_paint_probe: %s did not answer a key\n",
                             program.name.c_str());
                break;
            }
            (k == 0 ? program.firstKey : program.laterKeys).push_back(millisecondsSince(pressed));
            screen.settle(120);
        }
        // The table then scrolls as far as for the first key, and draws
        // every row in view anew.
        const auto pressed = Clock::now();
        screen.pressKey(XK_0);
        if (screen.waitForDrawing(5000)) {
            program.farKey.push_back(millisecondsSince(pressed));
        }
        screen.settle(120);
    }
    stop(pid);
}

double median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The middle half of the values, as "first quartile-third quartile".
std::string spread(std::vector<double> values) {
    if (values.empty()) {
        return "-";
    }
    std::sort(values.begin(), values.end());
    const double low = values[(values.size() - 1) / 4];
    const double high = values[(3 * (values.size() - 1) + 3) / 4];
    char text[64];
    std::snprintf(text, sizeof text, "%.1f-%.1f", low, high);
    return text;
}

void printRatio(const char* what, const Program& a, const std::vector<double>& ofA,
                const Program& b, const std::vector<double>& ofB) {
    const double below = median(ofB);
    std::printf("ratio %-32s %-22s %6.2f\n", (a.name + " / " + b.name).c_str(), what,
                below > 0 ? median(ofA) / below : 0.0);
}

void printLine(const char* what, const Program& program, const std::vector<double>& values,
               const char* unit) {
    std::printf("%-12s %-22s median %8.2f %s  (middle half %s, n=%zu)\n", program.name.c_str(),
                what, median(values), unit, spread(values).c_str(), values.size());
}

const Program* find(const std::vector<Program>& programs, const std::string& name) {
    for (const Program& program : programs) {
        if (program.name == name) {
            return &program;
        }
    }
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    int rounds = 15;
    int keys = 8;
    int runs = 0;
    std::vector<Program> programs;
    std::vector<std::pair<std::string, std::string>> comparisons;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if ((argument == "--rounds" || argument == "--keys" || argument == "--runs") &&
            i + 1 < argc) {
            const int value = std::atoi(argv[++i]);
            (argument == "--rounds" ? rounds : argument == "--keys" ? keys : runs) = value;
        } else if (argument == "--compare" && i + 1 < argc &&
                   std::strchr(argv[i + 1], ':') != nullptr) {
            const std::string pair = argv[++i];
            comparisons.emplace_back(pair.substr(0, pair.find(':')),
                                     pair.substr(pair.find(':') + 1));
        } else if (const auto program = parseProgram(argument)) {
            programs.push_back(*program);
        } else {
            std::fprintf(stderr,
                         "usage: first_paint_probe [--rounds N] [--keys N] [--runs N] "
                         "[--compare A:B]... NAME=PROGRAM[,ARG...]...\n");
            return 2;
        }
    }
    if (programs.empty()) {
        std::fputs("first_paint_probe: no program given\n", stderr);
        return 2;
    }

    if (runs > 0) {
        // Start to exit, output thrown away.
        for (int round = 0; round < runs; ++round) {
            for (Program& program : programs) {
                const auto start = Clock::now();
                posix_spawn_file_actions_t actions;
                posix_spawn_file_actions_init(&actions);
                posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
                std::vector<char*> args;
                for (const std::string& a : program.argv) {
                    args.push_back(const_cast<char*>(a.c_str()));
                }
                args.push_back(nullptr);
                pid_t pid = -1;
                if (posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ) != 0) {
                    std::fprintf(stderr, "first_paint_probe: cannot start %s\n", args[0]);
                    return 1;
                }
                posix_spawn_file_actions_destroy(&actions);
                int status = 0;
                waitpid(pid, &status, 0);
                program.runs.push_back(millisecondsSince(start));
            }
        }
        for (const Program& program : programs) {
            printLine("start to exit", program, program.runs, "ms");
        }
        for (const auto& [a, b] : comparisons) {
            const Program* first = find(programs, a);
            const Program* second = find(programs, b);
            if (first != nullptr && second != nullptr) {
                printRatio("start to exit", *first, first->runs, *second, second->runs);
            }
        }
        return 0;
    }

    DamageWatch screen;
    for (int round = 0; round < rounds; ++round) {
        // Alternate the order so that neither program always comes first.
        for (std::size_t n = 0; n < programs.size(); ++n) {
            const std::size_t index = round % 2 == 0 ? n : programs.size() - 1 - n;
            measureRound(screen, programs[index], keys);
        }
    }
    for (const Program& program : programs) {
        printLine("first paint", program, program.firstPaint, "ms");
        printLine("memory at first paint", program, program.rssMiB, "MiB");
        if (keys > 0) {
            printLine("first key to paint", program, program.firstKey, "ms");
            printLine("later keys to paint", program, program.laterKeys, "ms");
            printRatio("first key / later keys", program, program.firstKey, program,
                       program.laterKeys);
            printLine("far key to paint", program, program.farKey, "ms");
            printRatio("first key / far key", program, program.firstKey, program, program.farKey);
        }
    }
    for (const auto& [a, b] : comparisons) {
        const Program* first = find(programs, a);
        const Program* second = find(programs, b);
        if (first == nullptr || second == nullptr) {
            std::fprintf(stderr, "first_paint_probe: nothing named %s or %s\n", a.c_str(),
                         b.c_str());
            return 2;
        }
        printRatio("first paint", *first, first->firstPaint, *second, second->firstPaint);
        printRatio("memory at first paint", *first, first->rssMiB, *second, second->rssMiB);
        if (keys > 1) {
            printRatio("later keys to paint", *first, first->laterKeys, *second, second->laterKeys);
        }
    }
    return 0;
}
