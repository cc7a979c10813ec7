// SPDX-License-Identifier: GPL-3.0-or-later
#include "SafeEnvironment.h"

#include <algorithm>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <vector>

#include "platform/linux/keymap/ComposeFiles.h"
#include "platform/linux/keymap/ComposeTable.h"
#endif

namespace garbolin::app {

std::string absolutePathEntries(std::string_view path) {
    std::string kept;
    while (true) {
        const std::size_t end = path.find(':');
        const std::string_view entry = path.substr(0, end);
        if (!entry.empty() && entry.front() == '/') {
            if (!kept.empty()) {
                kept += ':';
            }
            kept += entry;
        }
        if (end == std::string_view::npos) {
            return kept;
        }
        path.remove_prefix(end + 1);
    }
}

namespace {

bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

std::string fontLanguageOfLocale(std::string_view locale) {
    const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
    std::string_view territory;
    if (language.size() < locale.size() && locale[language.size()] == '_') {
        territory = locale.substr(language.size() + 1);
        territory = territory.substr(0, territory.find_first_of(".@"));
    }
    const auto all = [](std::string_view text, auto test) {
        return std::all_of(text.begin(), text.end(), test);
    };
    const bool languageTag =
        (language.size() == 2 || language.size() == 3) && all(language, isAsciiLetter);
    const bool territoryTag =
        territory.empty() || (territory.size() == 2 && all(territory, isAsciiLetter)) ||
        (territory.size() == 3 && all(territory, [](char c) { return c >= '0' && c <= '9'; }));
    if (!languageTag || !territoryTag) {
        return "en";
    }
    std::string tag;
    for (const char c : language) {
        tag += lowerAscii(c);
    }
    if (!territory.empty()) {
        tag += '-';
        for (const char c : territory) {
            tag += lowerAscii(c);
        }
    }
    return tag;
}

#ifndef _WIN32
namespace {

// A value fontconfig can read as it stands, and would repeat in a warning
// of no more than a short line.
bool plainLocaleValue(std::string_view value) {
    constexpr std::size_t kLongest = 64;
    if (value.size() > kLongest) {
        return false;
    }
    for (const char c : value) {
        const bool plain = isAsciiLetter(c) || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
                           c == '.' || c == '@' || c == ':';
        if (!plain) {
            return false;
        }
    }
    return true;
}

// Fontconfig takes its languages from FC_LANG, else from the locale
// variables, and warns about a value it cannot read, repeating all of it:
// a value it could not read, or would repeat at length, is replaced by the
// tag of its language.
void plainFontLanguage() {
    const char* own = std::getenv("FC_LANG");
    if (own != nullptr && *own != '\0') {
        if (!plainLocaleValue(own)) {
            ::setenv("FC_LANG", "en", 1);
        }
        return;
    }
    for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = std::getenv(name);
        if (value == nullptr || *value == '\0') {
            continue;
        }
        if (!plainLocaleValue(value)) {
            ::setenv("FC_LANG", fontLanguageOfLocale(value).c_str(), 1);
        }
        return;
    }
}

// The toolkit's compose support reads the first compose file there is (the
// user's, else the locale's) and everything it includes, when the first
// key reaches it or the program prepares it: on the window's thread. When
// that file is not safe to read, it is pointed at the first that is, or
// at an empty file.
void steerComposeFile() {
    const Environment environment = processEnvironment();
    if (!linux_backend::localeListsAreSafe(linux_backend::composePlaces(environment))) {
        ::unsetenv("XLOCALEDIR");
    }
    const linux_backend::ComposePlaces places = linux_backend::composePlaces(environment);
    const std::string locale = linux_backend::composeLocale(environment);
    const std::vector<std::string> files = linux_backend::userComposeFiles(environment);
    if (!linux_backend::composeDataIsSafe(files, places, locale)) {
        const auto safe = linux_backend::safeComposeFile(files, places, locale);
        ::setenv("XCOMPOSEFILE", safe ? safe->c_str() : "/dev/null", 1);
    }
}

}  // namespace
#endif

void secureProcessEnvironment() {
#ifndef _WIN32
    if (const char* path = std::getenv("PATH")) {
        const std::string kept = absolutePathEntries(path);
        if (kept != path) {
            ::setenv("PATH", kept.c_str(), 1);
        }
    }
    steerComposeFile();
    plainFontLanguage();
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address != nullptr && *address != '\0') {
        return;
    }
    // The bus library looks for the user's bus there before it would start
    // one; an address of an unknown kind makes it give up quietly instead.
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        runtime != nullptr && *runtime == '/') {
        const std::string socket = std::string(runtime) + "/bus";
        struct stat info {};
        if (::stat(socket.c_str(), &info) == 0 && S_ISSOCK(info.st_mode)) {
            return;
        }
    }
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
#endif
}

}  // namespace garbolin::app
