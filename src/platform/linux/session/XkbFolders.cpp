// SPDX-License-Identifier: GPL-3.0-or-later
#include "XkbFolders.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>

namespace garbolin::linux_backend {

namespace {

// The system's folders, which only the administrator writes.
constexpr const char* kSystemRoot = "/usr/share/X11/xkb";
constexpr const char* kSystemExtra = "/etc/xkb";

// Larger than any file of the system's data (the largest, the base rules'
// registry, is some 150 KB), and read in moments.
constexpr std::size_t kFileLimit = std::size_t{4} << 20;
// Some ten times the entries of the system's data.
constexpr std::size_t kEntryLimit = 5000;

// stat follows links, so a link to a folder counts as one.
bool isFolder(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Walks the folder open at `descriptor` (which it closes), counting its
// entries down from `entries`.
bool walk(int descriptor, std::size_t fileLimit, std::size_t& entries, int depth) {
    // From here the descriptor belongs to the folder stream and closedir closes it; only when
    // fdopendir fails is it still to be closed by hand.
    DIR* folder = ::fdopendir(descriptor);
    if (folder == nullptr) {
        ::close(descriptor);
        return false;
    }
    bool safe = true;
    while (const dirent* entry = ::readdir(folder)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") {
            continue;
        }
        // One count serves the whole tree, as the inner walks lower it through the same reference:
        // with a limit of 5000, the 5001st entry ends every level.
        if (entries == 0) {
            safe = false;
            break;
        }
        --entries;
        struct stat info {};
        // Flags of 0 follow links, so a linked file or folder is judged by what it points to.
        if (::fstatat(::dirfd(folder), name.c_str(), &info, 0) != 0) {
            continue;  // a dangling link: nothing to read
        }
        if (S_ISDIR(info.st_mode)) {
            // The outermost folder has depth 0, so folders down to depth 8 are read and one inside
            // those fails the walk. This also ends a loop of links.
            constexpr int kDeepest = 8;
            const int inner = depth < kDeepest ? ::openat(::dirfd(folder), name.c_str(),
                                                          O_RDONLY | O_DIRECTORY | O_CLOEXEC)
                                               : -1;
            if (inner < 0 || !walk(inner, fileLimit, entries, depth + 1)) {
                safe = false;
                break;
            }
        } else if (!S_ISREG(info.st_mode) ||
                   static_cast<std::uintmax_t>(info.st_size) > fileLimit) {
            // Opening a pipe can block and a device may never end, so only regular files pass, up
            // to and including the limit in size.
            safe = false;
            break;
        }
    }
    ::closedir(folder);
    return safe;
}

}  // namespace

bool folderIsSafe(const std::string& path, std::size_t fileLimit, std::size_t entryLimit) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        return false;
    }
    // A copy for walk() to count down.
    std::size_t entries = entryLimit;
    return walk(descriptor, fileLimit, entries, 0);
}

// Candidates stand in order of precedence: the user's folders, the extra folder, then the root.
// With only HOME=/home/u set, they are /home/u/.config/xkb, /home/u/.xkb, /etc/xkb and
// /usr/share/X11/xkb. Those that are no folder are left out of both lists.
XkbFolders xkbDataFolders(const Environment& environment) {
    struct Candidate {
        std::string path;
        bool trusted;
    };
    std::vector<Candidate> candidates;
    const auto home = environment("HOME");
    // XDG_CONFIG_HOME takes the place of ~/.config rather than adding to it.
    if (const auto config = environment("XDG_CONFIG_HOME")) {
        candidates.push_back({*config + "/xkb", false});
    } else if (home) {
        candidates.push_back({*home + "/.config/xkb", false});
    }
    if (home) {
        candidates.push_back({*home + "/.xkb", false});
    }
    const auto extra = environment("XKB_CONFIG_EXTRA_PATH");
    // The built-in path is included without a walk, while one from the environment is walked
    // first; the same goes for the root below.
    candidates.push_back({extra.value_or(kSystemExtra), !extra});
    const auto root = environment("XKB_CONFIG_ROOT");
    candidates.push_back({root.value_or(kSystemRoot), !root});

    XkbFolders folders;
    for (const Candidate& candidate : candidates) {
        if (!isFolder(candidate.path)) {
            continue;
        }
        if (candidate.trusted || folderIsSafe(candidate.path, kFileLimit, kEntryLimit)) {
            folders.included.push_back(candidate.path);
        } else {
            folders.passedOver.push_back(candidate.path);
        }
    }
    // The root is the last candidate, so if it was passed over it is the last in that list; the
    // comparison rules out another folder standing there. The system's root then takes its place,
    // so that the standard data can still be found.
    if (root && !folders.passedOver.empty() && folders.passedOver.back() == *root) {
        folders.included.push_back(kSystemRoot);
    }
    return folders;
}

}  // namespace garbolin::linux_backend
