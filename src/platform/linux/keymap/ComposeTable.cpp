// SPDX-License-Identifier: GPL-3.0-or-later
#include "ComposeTable.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string_view>

#include "XkbLog.h"
#include "base/Utf8Encoding.h"

namespace garbolin::linux_backend {

namespace {

// Opens a file for reading only when it is a regular file: the open itself
// does not wait for a FIFO's writer, and the check is made on what was
// opened.
XkbComposeTablePtr tableOfRegularFile(xkb_context* context, const std::string& path,
                                      const std::string& locale) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        return nullptr;
    }
    struct stat info {};
    if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(descriptor);
        return nullptr;
    }
    std::FILE* file = ::fdopen(descriptor, "r");
    if (file == nullptr) {
        ::close(descriptor);
        return nullptr;
    }
    XkbComposeTablePtr table(xkb_compose_table_new_from_file(
        context, file, locale.c_str(), XKB_COMPOSE_FORMAT_TEXT_V1, XKB_COMPOSE_COMPILE_NO_FLAGS));
    std::fclose(file);
    return table;
}

// The locale's own table and nothing of the user's: the library's include
// of the locale's file. A locale without one (or an unknown locale) gives
// errors instead, and no table.
XkbComposeTablePtr tableOfLocale(xkb_context* context, const std::string& locale) {
    static constexpr std::string_view kLocaleFile = "include \"%L\"\n";
    XkbLogScope log(context);
    XkbComposeTablePtr table(xkb_compose_table_new_from_buffer(
        context, kLocaleFile.data(), kLocaleFile.size(), locale.c_str(), XKB_COMPOSE_FORMAT_TEXT_V1,
        XKB_COMPOSE_COMPILE_NO_FLAGS));
    if (log.anyMessage()) {
        log.dismiss();  // the C locale's table stands in
        return nullptr;
    }
    return table;
}

}  // namespace

char32_t composedCharacter(xkb_compose_state* state) {
    char text[16];
    const int length = xkb_compose_state_get_utf8(state, text, sizeof text);
    if (length <= 0 || length >= static_cast<int>(sizeof text)) {
        return 0;
    }
    const std::string_view composed(text, static_cast<std::size_t>(length));
    const auto first = utf8DecodeFirst(composed);
    return first && first->length == composed.size() ? first->character : 0;
}

std::string composeLocale(const Environment& environment) {
    for (const std::string_view name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        if (auto value = environment(name); value && !value->empty()) {
            return *value;
        }
    }
    return "C";
}

std::vector<std::string> userComposeFiles(const Environment& environment) {
    std::vector<std::string> files;
    if (const std::string named = valueOr(environment, "XCOMPOSEFILE"); !named.empty()) {
        files.push_back(named);
    }
    const std::string home = valueOr(environment, "HOME");
    if (const std::string config = valueOr(environment, "XDG_CONFIG_HOME"); !config.empty()) {
        files.push_back(config + "/XCompose");
    } else if (!home.empty()) {
        files.push_back(home + "/.config/XCompose");
    }
    if (!home.empty()) {
        files.push_back(home + "/.XCompose");
    }
    return files;
}

bool isRegularFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

XkbComposeTablePtr loadComposeTable(xkb_context* context, const std::string& locale,
                                    std::span<const std::string> userFiles,
                                    const ComposePlaces& places) {
    // The library reads the locale folder's lists for any table.
    if (context == nullptr || !localeListsAreSafe(places)) {
        return nullptr;
    }
    for (const std::string& path : userFiles) {
        if (composeFileState(path, places, locale) != ComposeFileState::Safe) {
            continue;
        }
        if (auto table = tableOfRegularFile(context, path, locale)) {
            return table;
        }
    }
    for (const std::string& name : {locale, std::string("C")}) {
        const auto file = localeComposeFile(places, name);
        if (file && composeFileState(*file, places, name) == ComposeFileState::Safe) {
            if (auto table = tableOfLocale(context, name)) {
                return table;
            }
        }
    }
    return nullptr;
}

}  // namespace garbolin::linux_backend
