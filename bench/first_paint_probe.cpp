// SPDX-License-Identifier: GPL-3.0-or-later
// Times programs on the X display it is given: from starting a program to
// the first drawing it makes on the screen and to its complete first frame
// (the last drawing of the group that starts with the first, which ends
// once the screen has been still for a moment: the status text and the
// focused look are in by then), its resident memory then, and from a key
// press to the drawing that answers it, the first press after start apart
// from the later ones (which go back and forth between two rows), and from
// a later key whose row is far out of view, as the first key's is. Drawing
// is read through the X DAMAGE extension on the root window, so every
// program is timed by what the screen shows, whatever toolkit it uses.
// Without a window manager the probe gives a new window the focus, as a
// window manager would; under one (--window-manager) it leaves that to it. The programs are started
// in turn, round after round, so that a slow moment of the machine falls on all of them alike.
//
// Where no X server shows the drawing (offscreen, or natively on Wayland),
// --frame-clock LIBRARY preloads the frame clock into each program, which
// tells from inside when its first frame and its complete first frame were
// drawn, and the processor time spent by then.
//
// Usage: first_paint_probe [--rounds N] [--keys N] [--window-manager]
//                          [--compare A:B]... NAME=PROGRAM...
//        first_paint_probe --frame-clock LIBRARY [--rounds N] [--compare A:B]... NAME=PROGRAM...
//        first_paint_probe --runs N [--compare A:B]... NAME=PROGRAM...
//          (--runs: start to exit, output thrown away, no display needed)
// Each PROGRAM is a path; arguments follow after commas (path,arg,arg).
// --compare prints the ratios of A's figures to B's, round by round.
// Every figure is printed as minimum, median and maximum over the rounds.

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// How long the screen stays still after the last drawing of a frame group.
constexpr int kQuietMilliseconds = 200;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// One series of a program's figures, one value a round.
using Series = std::vector<double>;

struct Program {
    std::string name;
    std::vector<std::string> argv;
    // By name: "first paint", "complete frame", "CPU to complete frame",
    // "memory at first paint", "first key", "later keys", "far key",
    // "start to exit".
    std::map<std::string, Series> figures;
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

// Starts a program with the probe's environment and the given additions;
// its output goes to /dev/null when asked.
pid_t spawn(const Program& program, const std::vector<std::string>& extraEnvironment = {},
            bool quiet = false) {
    std::vector<char*> argv;
    for (const std::string& argument : program.argv) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        envp.push_back(*variable);
    }
    for (const std::string& variable : extraEnvironment) {
        envp.push_back(const_cast<char*>(variable.c_str()));
    }
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (quiet) {
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    }
    pid_t pid = -1;
    const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) {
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

// A window the probe focuses may be gone again: its errors are ignored.
int ignoreXError(Display* /*display*/, XErrorEvent* /*error*/) {
    return 0;
}

class DamageWatch {
  public:
    explicit DamageWatch(bool focusOnMap)
        : display_(XOpenDisplay(nullptr)), focusOnMap_(focusOnMap) {
        if (display_ == nullptr) {
            std::fputs("first_paint_probe: cannot open the display\n", stderr);
            std::exit(1);
        }
        int error = 0;
        if (!XDamageQueryExtension(display_, &damageEvent_, &error)) {
            std::fputs("first_paint_probe: the display has no DAMAGE extension\n", stderr);
            std::exit(1);
        }
        XSetErrorHandler(ignoreXError);
        root_ = DefaultRootWindow(display_);
        XSelectInput(display_, root_, SubstructureNotifyMask);
        damage_ = XDamageCreate(display_, root_, XDamageReportNonEmpty);
        XSync(display_, False);
    }
    ~DamageWatch() {
        XDamageDestroy(display_, damage_);
        XCloseDisplay(display_);
    }
    DamageWatch(const DamageWatch&) = delete;
    DamageWatch& operator=(const DamageWatch&) = delete;

    // Forgets what was drawn and mapped so far.
    void settle(int quietMilliseconds) {
        const auto deadline = Clock::now() + std::chrono::milliseconds(quietMilliseconds);
        while (Clock::now() < deadline) {
            drain();
            usleep(5000);
        }
        drain();
    }

    // The next top-level window mapped is the program's main window.
    void expectWindow() { mapped_ = None; }

    // Waits for the next drawing; remembers the first top-level window
    // mapped since expectWindow (not the program's later windows, as its
    // preview), and focuses it where no window manager does. False after
    // the timeout.
    bool waitForDrawing(int timeoutMilliseconds) {
        const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMilliseconds);
        while (Clock::now() < deadline) {
            while (XPending(display_) > 0) {
                XEvent event;
                XNextEvent(display_, &event);
                if (event.type == MapNotify && event.xmap.override_redirect == False &&
                    mapped_ == None) {
                    mapped_ = event.xmap.window;
                    if (focusOnMap_) {
                        focusMapped();
                    }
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

    // After a drawing: waits until the screen has been still for the quiet
    // time and gives the time of the last drawing before it.
    Clock::time_point lastDrawingOfGroup(Clock::time_point firstDrawing) {
        Clock::time_point last = firstDrawing;
        while (waitForDrawing(kQuietMilliseconds)) {
            last = Clock::now();
        }
        return last;
    }

    // Where no window manager gives the focus.
    void focusMapped() {
        if (focusOnMap_ && mapped_ != None) {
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
    void drain() {
        XDamageSubtract(display_, damage_, None, None);
        XSync(display_, False);
        while (XPending(display_) > 0) {
            XEvent event;
            XNextEvent(display_, &event);
        }
    }

    Display* display_;
    bool focusOnMap_;
    Window root_ = None;
    Window mapped_ = None;
    Damage damage_ = 0;
    int damageEvent_ = 0;
};

double median(Series values) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void measureRound(DamageWatch& screen, Program& program, int keys) {
    screen.settle(150);
    screen.expectWindow();
    const auto start = Clock::now();
    const pid_t pid = spawn(program);
    if (!screen.waitForDrawing(20000)) {
        std::fprintf(stderr, "first_paint_probe: %s drew nothing\n", program.name.c_str());
        stop(pid);
        std::exit(1);
    }
    const auto firstDrawing = Clock::now();
    program.figures["first paint"].push_back(millisecondsSince(start));
    program.figures["memory at first paint"].push_back(residentMiB(pid));
    const auto complete = screen.lastDrawingOfGroup(firstDrawing);
    program.figures["complete frame"].push_back(
        std::chrono::duration<double, std::milli>(complete - start).count());
    if (keys > 0) {
        // A user's first key comes when the window has been there a moment.
        screen.settle(500);
        screen.focusMapped();
        screen.settle(200);
        Series later;
        for (int k = 0; k < keys; ++k) {
            const auto pressed = Clock::now();
            screen.pressKey(k % 2 == 0 ? XK_a : XK_b);
            if (!screen.waitForDrawing(5000)) {
                std::fprintf(stderr, "first_paint_probe: %s did not answer a key\n",
                             program.name.c_str());
                break;
            }
            const double answered = millisecondsSince(pressed);
            if (k == 0) {
                program.figures["first key"].push_back(answered);
            } else {
                later.push_back(answered);
            }
            screen.settle(120);
        }
        if (!later.empty()) {
            program.figures["later keys"].push_back(median(later));
        }
        // The table then scrolls as far as for the first key, and draws
        // every row in view anew.
        const auto pressed = Clock::now();
        screen.pressKey(XK_0);
        if (screen.waitForDrawing(5000)) {
            program.figures["far key"].push_back(millisecondsSince(pressed));
        }
        screen.settle(120);
    }
    stop(pid);
}

// The frame clock's report: its three numbers, or nothing after the timeout.
std::optional<std::vector<long long>> readFrameClock(int fd, int timeoutMilliseconds) {
    std::string line;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMilliseconds);
    while (line.find('\n') == std::string::npos && Clock::now() < deadline) {
        pollfd ready{fd, POLLIN, 0};
        if (poll(&ready, 1, 10) <= 0) {
            continue;
        }
        char buffer[128];
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got <= 0) {
            break;
        }
        line.append(buffer, static_cast<std::size_t>(got));
    }
    std::istringstream numbers(line);
    std::vector<long long> values(3);
    if (!(numbers >> values[0] >> values[1] >> values[2])) {
        return std::nullopt;
    }
    return values;
}

long long monotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

void measureClockRound(const std::string& library, Program& program) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        std::perror("first_paint_probe");
        std::exit(1);
    }
    fcntl(pipeEnds[0], F_SETFD, FD_CLOEXEC);
    usleep(150000);
    const long long start = monotonicNanoseconds();
    const pid_t pid =
        spawn(program, {"LD_PRELOAD=" + library, "FRAME_CLOCK_FD=" + std::to_string(pipeEnds[1])});
    close(pipeEnds[1]);
    const auto report = readFrameClock(pipeEnds[0], 20000);
    close(pipeEnds[0]);
    if (!report) {
        std::fprintf(stderr, "first_paint_probe: %s drew nothing\n", program.name.c_str());
        stop(pid);
        std::exit(1);
    }
    program.figures["memory at complete frame"].push_back(residentMiB(pid));
    stop(pid);
    program.figures["first paint"].push_back(static_cast<double>((*report)[0] - start) / 1e6);
    program.figures["complete frame"].push_back(static_cast<double>((*report)[1] - start) / 1e6);
    program.figures["CPU to complete frame"].push_back(static_cast<double>((*report)[2]) / 1e6);
}

void measureRun(Program& program) {
    const auto start = Clock::now();
    const pid_t pid = spawn(program, {}, true);
    int status = 0;
    waitpid(pid, &status, 0);
    program.figures["start to exit"].push_back(millisecondsSince(start));
}

struct Summary {
    double least, middle, most;
};

Summary summarise(const Series& values) {
    if (values.empty()) {
        return {0, 0, 0};
    }
    return {*std::min_element(values.begin(), values.end()), median(values),
            *std::max_element(values.begin(), values.end())};
}

// Round by round, a over b (where both have the round's value).
Series ratios(const Series& a, const Series& b) {
    Series result;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (b[i] > 0) {
            result.push_back(a[i] / b[i]);
        }
    }
    return result;
}

const char* unitOf(const std::string& figure) {
    return figure.rfind("memory", 0) == 0 ? "MiB" : "ms";
}

void printFigure(const std::string& name, const std::string& figure, const Series& values) {
    const Summary s = summarise(values);
    std::printf("%-14s %-26s median %8.2f %-3s  (min %.2f, max %.2f, n=%zu)\n", name.c_str(),
                figure.c_str(), s.middle, unitOf(figure), s.least, s.most, values.size());
}

void printRatio(const std::string& what, const std::string& figure, const Series& values) {
    const Summary s = summarise(values);
    std::printf("ratio %-34s %-30s %6.2f  (min %.2f, max %.2f)\n", what.c_str(), figure.c_str(),
                s.middle, s.least, s.most);
}

const Program* find(const std::vector<Program>& programs, const std::string& name) {
    for (const Program& program : programs) {
        if (program.name == name) {
            return &program;
        }
    }
    return nullptr;
}

// The figures in the order they are printed.
const std::vector<std::string>& figureOrder() {
    static const std::vector<std::string> kOrder = {"first paint",
                                                    "complete frame",
                                                    "CPU to complete frame",
                                                    "memory at first paint",
                                                    "memory at complete frame",
                                                    "first key",
                                                    "later keys",
                                                    "far key",
                                                    "start to exit"};
    return kOrder;
}

void printAll(const std::vector<Program>& programs,
              const std::vector<std::pair<std::string, std::string>>& comparisons) {
    for (const Program& program : programs) {
        for (const std::string& figure : figureOrder()) {
            const auto values = program.figures.find(figure);
            if (values != program.figures.end()) {
                printFigure(program.name, figure, values->second);
            }
        }
        const auto& f = program.figures;
        if (f.count("first key") != 0U && f.count("later keys") != 0U) {
            printRatio(program.name, "first key / later keys",
                       ratios(f.at("first key"), f.at("later keys")));
        }
        if (f.count("first key") != 0U && f.count("far key") != 0U) {
            printRatio(program.name, "first key / far key",
                       ratios(f.at("first key"), f.at("far key")));
        }
    }
    for (const auto& [a, b] : comparisons) {
        const Program* first = find(programs, a);
        const Program* second = find(programs, b);
        if (first == nullptr || second == nullptr) {
            std::fprintf(stderr, "first_paint_probe: nothing named %s or %s\n", a.c_str(),
                         b.c_str());
            std::exit(2);
        }
        for (const std::string& figure : figureOrder()) {
            const auto ofA = first->figures.find(figure);
            const auto ofB = second->figures.find(figure);
            if (ofA != first->figures.end() && ofB != second->figures.end() &&
                figure != "first key" && figure != "far key") {
                printRatio(a + " / " + b, figure, ratios(ofA->second, ofB->second));
            }
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    int rounds = 15;
    int keys = 8;
    int runs = 0;
    bool focusOnMap = true;
    std::string frameClock;
    std::vector<Program> programs;
    std::vector<std::pair<std::string, std::string>> comparisons;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if ((argument == "--rounds" || argument == "--keys" || argument == "--runs") &&
            i + 1 < argc) {
            const int value = std::atoi(argv[++i]);
            (argument == "--rounds" ? rounds : argument == "--keys" ? keys : runs) = value;
        } else if (argument == "--window-manager") {
            focusOnMap = false;
        } else if (argument == "--frame-clock" && i + 1 < argc) {
            frameClock = argv[++i];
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
                         "[--window-manager] [--frame-clock LIBRARY] "
                         "[--compare A:B]... NAME=PROGRAM[,ARG...]...\n");
            return 2;
        }
    }
    if (programs.empty()) {
        std::fputs("first_paint_probe: no program given\n", stderr);
        return 2;
    }

    std::optional<DamageWatch> screen;
    if (runs == 0 && frameClock.empty()) {
        screen.emplace(focusOnMap);
    }
    const int total = runs > 0 ? runs : rounds;
    for (int round = 0; round < total; ++round) {
        // Alternate the order so that neither program always comes first.
        for (std::size_t n = 0; n < programs.size(); ++n) {
            Program& program = programs[round % 2 == 0 ? n : programs.size() - 1 - n];
            if (runs > 0) {
                measureRun(program);
            } else if (!frameClock.empty()) {
                measureClockRound(frameClock, program);
            } else {
                measureRound(*screen, program, keys);
            }
        }
    }
    printAll(programs, comparisons);
    return 0;
}
