// SPDX-License-Identifier: GPL-3.0-or-later
#include "ComposeFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace garbolin::linux_backend {

namespace {

// How deep the library follows includes.
constexpr int kIncludeDepth = 5;

// The newline is left out on purpose: callers split lines on it, and includedFiles() stops its
// backward walk there. Counting '\r' as blank makes lists with CRLF line ends read the same.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
}

// The file named by a lookup in one of the locale folder's lists: each
// line a name (its ':' dropped) and what it stands for, '#' starting a
// comment. `byFirst`: the second word of the line whose first is `name`;
// otherwise the first word of the line whose second is `name`.
std::optional<std::string> lookUp(std::string_view list, std::string_view name, bool byFirst) {
    // `list` is a view that loses one line from its front on each pass; a last line without a
    // newline empties it and ends the loop.
    while (!list.empty()) {
        const std::size_t end = list.find('\n');
        std::string_view line = list.substr(0, end);
        list.remove_prefix(end == std::string_view::npos ? list.size() : end + 1);
        line = line.substr(0, line.find('#'));
        std::string_view words[2];
        for (std::string_view& word : words) {
            while (!line.empty() && isBlank(line.front())) {
                line.remove_prefix(1);
            }
            // When the line has run out the word stays empty, so a blank or comment line gives two
            // empty words and is skipped below. Anything after the second word is ignored.
            std::size_t length = 0;
            while (length < line.size() && !isBlank(line[length])) {
                ++length;
            }
            word = line.substr(0, length);
            line.remove_prefix(length);
        }
        if (!words[0].empty() && words[0].back() == ':') {
            words[0].remove_suffix(1);
        }
        if (words[0].empty() || words[1].empty()) {
            continue;
        }
        // The first matching line wins. With `byFirst` false, the line "en_US.UTF-8/Compose:
        // en_US.UTF-8" looked up by "en_US.UTF-8" returns "en_US.UTF-8/Compose".
        if ((byFirst ? words[0] : words[1]) == name) {
            return std::string(byFirst ? words[1] : words[0]);
        }
    }
    return std::nullopt;
}

// A missing list and one that is too large or no regular file both give nothing here;
// localeListsAreSafe() tells them apart.
std::optional<std::string> localeList(const ComposePlaces& places, std::string_view name) {
    return readRegularFile(places.localeFolder + "/" + std::string(name), kComposeDataLimit);
}

// The names of the files a compose text includes, expanded as the library
// expands them; a name the library could not expand is left out, since the
// library reads nothing for it.
std::vector<std::string> includedFiles(std::string_view text, const ComposePlaces& places,
                                       std::string_view locale) {
    static constexpr std::string_view kInclude = "include";
    std::vector<std::string> files;
    // A search for the word rather than a walk through the lines: a
    // locale's file has thousands of lines and no include.
    for (std::size_t at = text.find(kInclude); at != std::string_view::npos;
         at = text.find(kInclude, at + 1)) {
        // Walks back over blanks to see what precedes the word. A '#' or any other character there
        // rejects it, which also drops commented-out includes.
        std::size_t start = at;
        while (start > 0 && isBlank(text[start - 1])) {
            --start;
        }
        if (start > 0 && text[start - 1] != '\n') {
            continue;  // not at the start of its line
        }
        std::string_view line = text.substr(at + kInclude.size());
        line = line.substr(0, line.find('\n'));
        while (!line.empty() && isBlank(line.front())) {
            line.remove_prefix(1);
        }
        if (line.empty() || line.front() != '"') {
            continue;
        }
        line.remove_prefix(1);
        std::string name;
        bool expanded = true;
        // The name ends at the closing quote, or at the end of the line if there is none. The loop
        // also stops at the first '%' sequence that cannot be expanded.
        for (std::size_t i = 0; i < line.size() && line[i] != '"' && expanded; ++i) {
            if (line[i] != '%') {
                name += line[i];
                continue;
            }
            // A '%' at the very end of the line gives '\0', which matches no format, so the name
            // is left out.
            const char format = ++i < line.size() ? line[i] : '\0';
            if (format == '%') {
                name += '%';
            } else if (format == 'H' && places.home) {
                name += *places.home;
            } else if (format == 'S') {
                name += places.localeFolder;
            } else if (const auto file =
                           format == 'L' ? localeComposeFile(places, locale) : std::nullopt) {
                name += *file;
            } else {
                // Reached by an unknown format, by %H without a HOME, and by %L when the locale
                // has no file.
                expanded = false;
            }
        }
        if (expanded) {
            files.push_back(std::move(name));
        }
    }
    return files;
}

// Walks a compose file and its includes, taking what each holds from
// `budget`.
ComposeFileState walk(const std::string& path, const ComposePlaces& places, std::string_view locale,
                      int depth, std::size_t& budget) {
    // This first open exists to tell Missing from Unsafe: readRegularFile() gives nothing in both
    // cases.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        // The library cannot open it either, and passes it over.
        return ComposeFileState::Missing;
    }
    ::close(descriptor);
    auto text = readRegularFile(path, budget);
    if (!text) {
        return ComposeFileState::Unsafe;
    }
    // Cannot wrap below zero, since the text was read with `budget` as its limit.
    budget -= text->size();
    for (const std::string& included : includedFiles(*text, places, locale)) {
        // The starting file has depth 0, so files down to depth 5 are read, and any include found
        // at depth 5 makes the whole tree Unsafe. This also ends a file that includes itself,
        // unless the budget runs out first: at 1 MiB, four reads use up the 4 MiB and the fifth
        // fails. A Missing include does no harm.
        if (depth == kIncludeDepth ||
            walk(included, places, locale, depth + 1, budget) == ComposeFileState::Unsafe) {
            return ComposeFileState::Unsafe;
        }
    }
    return ComposeFileState::Safe;
}

}  // namespace

ComposePlaces composePlaces(const Environment& environment) {
    return {valueOr(environment, "XLOCALEDIR", "/usr/share/X11/locale"), environment("HOME")};
}

bool localeListsAreSafe(const ComposePlaces& places) {
    for (const std::string_view name : {"locale.alias", "compose.dir"}) {
        const std::string path = places.localeFolder + "/" + std::string(name);
        struct stat info {};
        // A failed stat counts as a missing list, which is fine; a list that is there but could
        // not be read within the limit is not.
        if (::stat(path.c_str(), &info) == 0 && !localeList(places, name)) {
            return false;
        }
    }
    return true;
}

std::optional<std::string> localeComposeFile(const ComposePlaces& places, std::string_view locale) {
    const auto aliases = localeList(places, "locale.alias");
    const auto files = localeList(places, "compose.dir");
    if (!files) {
        return std::nullopt;
    }
    // The alias is followed once, not through a chain. Without an alias list or a matching line
    // the locale's name stands for itself, while a missing compose.dir has already ended the
    // search.
    std::string resolved = aliases ? lookUp(*aliases, locale, true).value_or(std::string(locale))
                                   : std::string(locale);
    // The library reads the C locale's text as UTF-8.
    if (resolved == "C") {
        resolved = "en_US.UTF-8";
    }
    // compose.dir lists the file first and the locale second, hence the lookup by the second word.
    // A relative file name is then placed under the locale folder.
    auto file = lookUp(*files, resolved, false);
    if (file && !file->starts_with('/')) {
        *file = places.localeFolder + "/" + *file;
    }
    return file;
}

ComposeFileState composeFileState(const std::string& path, const ComposePlaces& places,
                                  std::string_view locale) {
    std::size_t budget = kComposeDataLimit;
    return walk(path, places, locale, 0, budget);
}

std::optional<std::string> safeComposeFile(std::span<const std::string> userFiles,
                                           const ComposePlaces& places, std::string_view locale) {
    for (const std::string& path : userFiles) {
        if (composeFileState(path, places, locale) == ComposeFileState::Safe) {
            return path;
        }
    }
    // Checked after the user's files, as the lists decide the locale's own file.
    if (!localeListsAreSafe(places)) {
        return std::nullopt;
    }
    auto file = localeComposeFile(places, locale);
    if (file && composeFileState(*file, places, locale) == ComposeFileState::Safe) {
        return file;
    }
    return std::nullopt;
}

std::optional<std::string> firstComposeFile(std::span<const std::string> userFiles,
                                            const ComposePlaces& places, std::string_view locale) {
    // Accepts whatever opens, even a directory or a FIFO, because the caller wants the file met
    // first, not the first good one; composeDataIsSafe() then judges it.
    const auto opens = [](const std::string& path) {
        const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (descriptor >= 0) {
            ::close(descriptor);
        }
        return descriptor >= 0;
    };
    for (const std::string& path : userFiles) {
        if (opens(path)) {
            return path;
        }
    }
    auto own = localeComposeFile(places, locale);
    return own && opens(*own) ? own : std::nullopt;
}

bool composeDataIsSafe(std::span<const std::string> userFiles, const ComposePlaces& places,
                       std::string_view locale) {
    if (!localeListsAreSafe(places)) {
        return false;
    }
    // An Unsafe first file is not passed over for a later one, unlike in safeComposeFile(). With
    // no file at all there is nothing to read, which counts as safe.
    const auto first = firstComposeFile(userFiles, places, locale);
    return !first || composeFileState(*first, places, locale) == ComposeFileState::Safe;
}

std::optional<std::string> readRegularFile(const std::string& path, std::size_t limit) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        return std::nullopt;
    }
    // The check is made on the open descriptor, so replacing the path afterwards does not change
    // what is read.
    struct stat info {};
    std::optional<std::string> text;
    if (::fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode) && info.st_size >= 0 &&
        static_cast<std::uintmax_t>(info.st_size) <= limit) {
        // Read to the end, however the file has changed since, into room
        // for what it held.
        text.emplace(static_cast<std::size_t>(info.st_size) + 1, '\0');
        // The buffer has one byte more than the file's size: a 10-byte file fills 10 of 11, and
        // the next read returns 0 for the end instead of being asked for no bytes.
        std::size_t filled = 0;
        ssize_t length = 0;
        while (text &&
               ((length = ::read(descriptor, text->data() + filled, text->size() - filled)) > 0 ||
                (length < 0 && errno == EINTR))) {
            if (length < 0) {
                continue;
            }
            filled += static_cast<std::size_t>(length);
            // The buffer may reach `limit` + 1 bytes, so one byte too many is enough to show that
            // the file has grown past the limit.
            if (filled > limit) {
                text.reset();
            } else if (filled == text->size()) {
                // Here `filled` is at most `limit`, so the new size is larger and the next read
                // has room. With a limit of 100, a full buffer of 61 grows to 101, not 122.
                text->resize(std::min(text->size() * 2, limit + 1));
            }
        }
        if (text) {
            text->resize(filled);
        }
        // A read error other than EINTR discards the partial text, so callers get the whole file
        // or nothing.
        if (length < 0) {
            text.reset();
        }
    }
    ::close(descriptor);
    return text;
}

}  // namespace garbolin::linux_backend
