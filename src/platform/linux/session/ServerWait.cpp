// SPDX-License-Identifier: GPL-3.0-or-later
#include "ServerWait.h"

#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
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

}  // namespace garbolin::linux_backend
