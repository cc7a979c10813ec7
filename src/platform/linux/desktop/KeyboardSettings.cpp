// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyboardSettings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <string_view>

// Finds the installed programs that can change keyboard settings and starts one of them apart from
// this process. findKeyboardSettingsPrograms puts a fixed table in order by the current desktop,
// looks each program up on PATH and returns its path and arguments. startDetached takes one such
// entry and runs it with this process's environment through two forks, learning over a pipe
// whether the exec worked.
extern char** environ;

namespace garbolin::linux_backend {

namespace {

struct Candidate {
    std::string_view desktop;  // as XDG_CURRENT_DESKTOP names it, upper case
    std::string_view program;
    std::string_view argument;  // empty: none
};

// The order is the order of preference: with both installed on KDE, systemsettings comes before
// kcmshell6.
constexpr std::array kCandidates = {
    Candidate{"GNOME", "gnome-control-center", "keyboard"},
    Candidate{"KDE", "systemsettings", "kcm_keyboard"},
    Candidate{"KDE", "kcmshell6", "kcm_keyboard"},
    Candidate{"KDE", "kcmshell5", "kcm_keyboard"},
    Candidate{"XFCE", "xfce4-keyboard-settings", ""},
    Candidate{"MATE", "mate-keyboard-properties", ""},
    Candidate{"X-CINNAMON", "cinnamon-settings", "keyboard"},
    Candidate{"CINNAMON", "cinnamon-settings", "keyboard"},
    Candidate{"LXQT", "lxqt-config-input", ""},
    Candidate{"LXDE", "lxinput", ""},
    Candidate{"BUDGIE", "budgie-control-center", "keyboard"},
    Candidate{"UNITY", "unity-control-center", "keyboard"},
};

std::string upper(std::string_view text) {
    std::string result(text);
    // toupper is undefined for negative values, hence the unsigned char.
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return result;
}

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // With <= an empty last part is kept: "a:" gives "a" and "", and an empty text gives one empty
    // part.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

bool isExecutableFile(const std::string& path) {
    struct stat info {};
    // Directories can pass the X_OK test as well, so the file type is checked too.
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
           ::access(path.c_str(), X_OK) == 0;
}

std::optional<std::string> findOnPath(const std::vector<std::string>& directories,
                                      std::string_view program) {
    for (const std::string& directory : directories) {
        // An empty or relative entry would search the working directory.
        if (directory.empty() || directory.front() != '/') {
            continue;
        }
        std::string path = directory + "/" + std::string(program);
        if (isExecutableFile(path)) {
            return path;
        }
    }
    return std::nullopt;
}

}  // namespace

std::vector<SettingsProgram> findKeyboardSettingsPrograms(const Environment& environment) {
    const std::vector<std::string> directories =
        split(valueOr(environment, "PATH", "/usr/local/bin:/usr/bin:/bin"), ':');
    // "ubuntu:GNOME" becomes "UBUNTU" and "GNOME", and the second matches the table. When the
    // variable is unset, the single empty part matches no candidate and the table's order stands.
    const std::vector<std::string> desktops =
        split(upper(valueOr(environment, "XDG_CURRENT_DESKTOP")), ':');
    const auto onCurrentDesktop = [&](const Candidate& c) {
        return std::find(desktops.begin(), desktops.end(), c.desktop) != desktops.end();
    };

    // Two passes put the current desktop's programs first and keep the table's order within both
    // groups.
    std::vector<const Candidate*> ordered;
    for (const Candidate& c : kCandidates) {
        if (onCurrentDesktop(c)) {
            ordered.push_back(&c);
        }
    }
    for (const Candidate& c : kCandidates) {
        if (!onCurrentDesktop(c)) {
            ordered.push_back(&c);
        }
    }

    std::vector<SettingsProgram> programs;
    for (const Candidate* c : ordered) {
        auto path = findOnPath(directories, c->program);
        // cinnamon-settings stands in the table under two desktop names; comparing paths lists it
        // once.
        if (!path || std::any_of(programs.begin(), programs.end(),
                                 [&](const SettingsProgram& p) { return p.path == *path; })) {
            continue;
        }
        // argv[0] is the bare program name, while the exec uses the full path.
        SettingsProgram program{*path, {std::string(c->program)}};
        if (!c->argument.empty()) {
            program.argv.emplace_back(c->argument);
        }
        programs.push_back(std::move(program));
    }
    return programs;
}

bool startDetached(const SettingsProgram& program) {
    // Everything the children need is prepared before fork: after it only
    // async-signal-safe calls are made.
    std::vector<char*> argv;
    // The pointers refer to the strings in `program`, which must stay unchanged until the forks
    // are done.
    for (const std::string& argument : program.argv) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);

    // The grandchild reports a failed exec through the pipe; a successful
    // exec closes it without a word.
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) {
        return false;
    }
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(report[0]);
        ::close(report[1]);
        return false;
    }
    if (child == 0) {
        ::close(report[0]);
        // The middle child exits at once, so the grandchild gets a new parent that reaps it, and
        // this process is left with no zombie.
        const pid_t grandchild = ::fork();
        if (grandchild == 0) {
            ::setsid();
            const int devNull = ::open("/dev/null", O_RDWR);
            // Only standard input is replaced; output and errors still go where this process sends
            // them.
            if (devNull >= 0) {
                ::dup2(devNull, STDIN_FILENO);
                ::close(devNull);
            }
            ::execve(program.path.c_str(), argv.data(), environ);
            const int error = errno;
            ssize_t ignored = ::write(report[1], &error, sizeof error);
            (void)ignored;
            ::_exit(127);
        }
        ::_exit(grandchild < 0 ? 1 : 0);
    }
    ::close(report[1]);
    int status = 0;
    // The wait is short, as the middle child does nothing but fork; a signal only restarts it.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int error = 0;
    ssize_t got = 0;
    // The read ends when the last write end is closed, which is why the parent closed its own
    // above. No bytes mean that the exec closed the pipe, and an errno value means that it failed.
    do {
        got = ::read(report[0], &error, sizeof error);
    } while (got < 0 && errno == EINTR);
    ::close(report[0]);
    // A failed second fork also leaves the pipe empty; the middle child's exit status 1 tells it
    // from a success.
    const bool forked = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return forked && got == 0;
}

}  // namespace garbolin::linux_backend
