// SPDX-License-Identifier: GPL-3.0-or-later
#include "ServerProbes.h"

#include <algorithm>

#ifndef _WIN32
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "base/PrintableText.h"
#include "platform/linux/session/ServerWait.h"
#endif

namespace garbolin::app {

namespace {

// Finds out within a time limit whether the display server and the session bus answer, before the
// toolkit has to wait on them. silentDisplayReason chooses the server from the environment and
// gives a reason on which main ends. leaveSilentSessionBus takes the bus address apart with the
// helpers here, talks to the socket itself and, on silence, changes the process environment and
// returns a note, after which main goes on.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    // Outside 0 to 15, so that unescaped can tell a bad digit from a zero.
    return -1;
}

// A value of a bus address, whose bytes may be written as %XX.
std::optional<std::string> unescaped(std::string_view value) {
    std::string text;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '%') {
            text += value[i];
            continue;
        }
        // Both digits must exist: in "%2" the second would be at index 2, which equals the size,
        // and the whole value is rejected.
        if (i + 2 >= value.size()) {
            return std::nullopt;
        }
        const int high = hexDigit(value[i + 1]);
        const int low = hexDigit(value[i + 2]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        // For %2F this is 2 * 16 + 15 = 47, the slash. The two digits are then skipped, and the
        // loop's own step passes the percent sign.
        text += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return text;
}

}  // namespace

std::optional<std::string> busSocketOfAddress(std::string_view address) {
    const std::string_view entry = address.substr(0, address.find(';'));
    static constexpr std::string_view kUnix = "unix:";
    if (!entry.starts_with(kUnix)) {
        return std::nullopt;
    }
    std::string_view pairs = entry.substr(kUnix.size());
    while (!pairs.empty()) {
        const std::string_view pair = pairs.substr(0, pairs.find(','));
        // Drops the pair and its comma. The last pair has no comma, so the count is capped: for
        // "path=/a,guid=b" it removes 8 characters, then 6 and not 7.
        pairs.remove_prefix(std::min(pairs.size(), pair.size() + 1));
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos) {
            continue;
        }
        const std::string_view key = pair.substr(0, equals);
        auto value = unescaped(pair.substr(equals + 1));
        // A malformed or empty value costs only its own pair. It also means a returned name has at
        // least one byte, which the front() call in leaveSilentSessionBus relies on.
        if (!value || value->empty()) {
            continue;
        }
        if (key == "path") {
            return value;
        }
        if (key == "abstract") {
            return std::string(1, '\0') + *value;
        }
    }
    return std::nullopt;
}

std::optional<std::string> silentDisplayReason(const Environment& environment) {
#ifdef _WIN32
    (void)environment;
    return std::nullopt;
#else
    const auto display = nonEmpty(environment, "DISPLAY");
    const std::string platform = valueOr(environment, "QT_QPA_PLATFORM");
    // The toolkit's choice: the platform named, else X unless the session
    // is a Wayland one.
    const bool x11 = platform.empty() ? valueOr(environment, "XDG_SESSION_TYPE") != "wayland"
                                      : platform.starts_with("xcb");
    const auto wayland = nonEmpty(environment, "WAYLAND_DISPLAY");
    if (!x11 && wayland &&
        !linux_backend::compositorAnswers(*wayland, valueOr(environment, "XDG_RUNTIME_DIR"),
                                          linux_backend::kServerPatience)) {
        return "the Wayland compositor of WAYLAND_DISPLAY=" + printableText(*wayland) +
               " does not answer";
    }
    if (!display || !x11) {
        return std::nullopt;
    }
    std::vector<std::string> messages;
    // The outcome is read from the messages alone: none means there is nothing to report.
    linux_backend::connectWithin(*display, linux_backend::kServerPatience, messages);
    if (messages.empty()) {
        return std::nullopt;
    }
    return "the X server of DISPLAY=" + printableText(*display) + " does not answer";
#endif
}

std::optional<std::string> leaveSilentSessionBus(const std::function<void()>& beforeChange,
                                                 std::chrono::milliseconds patience) {
#ifdef _WIN32
    (void)beforeChange;
    (void)patience;
    return std::nullopt;
#else
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    // A copy, because setenv below may invalidate the pointer while the final message still needs
    // the old address.
    std::string named = address != nullptr ? address : "";
    if (named.empty()) {
        // Where the bus library looks for the user's bus.
        if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime != nullptr) {
            named = std::string("unix:path=") + runtime + "/bus";
        }
    }
    // The address "disabled:", which secureProcessEnvironment sets when it finds no bus, yields no
    // name here, so nothing is probed.
    const auto socketName = busSocketOfAddress(named);
    sockaddr_un where{};
    // A name as long as sun_path is refused too, which leaves room for the zero that ends a path.
    if (!socketName || socketName->size() >= sizeof where.sun_path) {
        return std::nullopt;
    }
    where.sun_family = AF_UNIX;
    std::memcpy(where.sun_path, socketName->data(), socketName->size());
    // A path is counted with its final zero, already there from the zeroed structure. An abstract
    // name is not, since every byte within the length belongs to it: 4 bytes count as 5 for a path
    // and 4 for an abstract name.
    const auto length =
        static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + socketName->size() +
                               (socketName->front() == '\0' ? 0 : 1));
    // Non-blocking, so that connect itself cannot hang on a full queue; it fails with EAGAIN
    // instead.
    const int probe = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (probe < 0) {
        return std::nullopt;
    }
    // A bus that refuses the connection makes the library give up at once;
    // one whose queue of connections is full would keep it waiting.
    bool answered = true;
    if (::connect(probe, reinterpret_cast<const sockaddr*>(&where), length) != 0) {
        answered = errno != EAGAIN;
    } else {
        // The first words of the bus protocol: a zero byte, then the
        // request to authenticate as this user. Any answer will do.
        const std::string user = std::to_string(::getuid());
        std::string hello(1, '\0');
        hello += "AUTH EXTERNAL ";
        // The user number goes out as the hexadecimal codes of its decimal digits: 1000 becomes
        // 31303030.
        for (const unsigned char c : user) {
            static constexpr char kHex[] = "0123456789abcdef";
            hello += kHex[c >> 4];
            hello += kHex[c & 0xF];
        }
        hello += "\r\n";
        pollfd waiting{probe, POLLIN, 0};
        // poll gives 0 only when the time runs out, so data, a hang-up or an error all count as an
        // answer, as does a failed send. MSG_NOSIGNAL keeps a closed connection from ending the
        // process with SIGPIPE.
        answered = ::send(probe, hello.data(), hello.size(), MSG_NOSIGNAL) < 0 ||
                   ::poll(&waiting, 1, static_cast<int>(patience.count())) != 0;
    }
    ::close(probe);
    if (answered) {
        return std::nullopt;
    }
    // Called only once the change is certain, so main does not wait here for the font reading when
    // the bus answers.
    beforeChange();
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    return "the session bus at " + printableText(named) + " does not answer; going on without it";
#endif
}

}  // namespace garbolin::app
