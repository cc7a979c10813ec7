// SPDX-License-Identifier: GPL-3.0-or-later
#include "ServerWait.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/linux/keymap/XkbLog.h"

namespace garbolin::linux_backend {

namespace {

// Shared by the waiting thread and the one that connects, which may
// outlive the wait.
struct PendingConnection {
    std::mutex mutex;
    std::condition_variable arrived;
    bool done = false;
    ServerConnection server;
};

}  // namespace

std::optional<ServerConnection> connectWithin(const std::string& displayName,
                                              std::chrono::milliseconds patience,
                                              std::vector<std::string>& messages) {
    // Only the handshake waits on the other thread: the keymap is then read
    // on this one, whose memory is warm.
    auto pending = std::make_shared<PendingConnection>();
    std::thread connecting([pending, displayName] {
        int screenNumber = 0;
        XcbConnectionPtr connection(xcb_connect(displayName.c_str(), &screenNumber));
        // A server that answered the handshake and then stopped would keep
        // the first request waiting instead: one round trip is made here.
        if (connection && !xcb_connection_has_error(connection.get())) {
            std::free(xcb_get_input_focus_reply(connection.get(),
                                                xcb_get_input_focus(connection.get()), nullptr));
        }
        const std::lock_guard lock(pending->mutex);
        pending->server = {std::move(connection), screenNumber};
        pending->done = true;
        pending->arrived.notify_one();
    });
    std::unique_lock lock(pending->mutex);
    if (pending->arrived.wait_for(lock, patience, [&] { return pending->done; })) {
        lock.unlock();
        connecting.join();
        ServerConnection server = std::move(pending->server);
        if (!server.connection || xcb_connection_has_error(server.connection.get())) {
            return std::nullopt;
        }
        return server;
    }
    // Blocked in a read that nothing can interrupt: it ends with the process.
    connecting.detach();
    messages.push_back("the X server of DISPLAY=" + shortLine(displayName) +
                       " does not answer; going on without it");
    return std::nullopt;
}

bool compositorAnswers(const std::string& displayName, const std::string& runtimeFolder,
                       std::chrono::milliseconds patience) {
    const std::string path =
        displayName.starts_with('/') ? displayName : runtimeFolder + "/" + displayName;
    sockaddr_un where{};
    if (path.size() >= sizeof where.sun_path ||
        (!displayName.starts_with('/') && runtimeFolder.empty())) {
        return true;
    }
    where.sun_family = AF_UNIX;
    std::memcpy(where.sun_path, path.c_str(), path.size() + 1);
    const int probe = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (probe < 0) {
        return true;
    }
    bool answered = true;
    if (::connect(probe, reinterpret_cast<const sockaddr*>(&where), sizeof where) != 0) {
        // A full queue of connections would keep the library waiting.
        answered = errno != EAGAIN;
    } else {
        // wl_display.sync (object 1, request 0, 12 bytes) for a new
        // callback, object 2: the compositor answers with its done event.
        const std::uint32_t sync[3] = {1, 12U << 16, 2};
        pollfd waiting{probe, POLLIN, 0};
        answered = ::send(probe, sync, sizeof sync, MSG_NOSIGNAL) < 0 ||
                   ::poll(&waiting, 1, static_cast<int>(patience.count())) != 0;
    }
    ::close(probe);
    return answered;
}

}  // namespace garbolin::linux_backend
