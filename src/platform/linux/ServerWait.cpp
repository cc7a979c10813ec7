// SPDX-License-Identifier: GPL-3.0-or-later
#include "ServerWait.h"

#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <thread>

#include "XServerKeyboard.h"
#include "XkbLog.h"

namespace garbolin::linux_backend {

namespace {

// Shared by the waiting thread and the one that asks the server, which
// may outlive the wait.
struct PendingKeyboard {
    std::mutex mutex;
    std::condition_variable arrived;
    bool done = false;
    std::optional<ActiveKeyboard> keyboard;
};

}  // namespace

std::optional<ActiveKeyboard> keyboardFromServerWithin(const std::string& displayName,
                                                       std::chrono::milliseconds patience) {
    auto pending = std::make_shared<PendingKeyboard>();
    std::thread asking([pending, displayName] {
        std::optional<ActiveKeyboard> keyboard = keyboardFromServer(displayName.c_str());
        const std::lock_guard lock(pending->mutex);
        pending->keyboard = std::move(keyboard);
        pending->done = true;
        pending->arrived.notify_one();
    });
    std::unique_lock lock(pending->mutex);
    if (pending->arrived.wait_for(lock, patience, [&] { return pending->done; })) {
        lock.unlock();
        asking.join();
        return std::move(pending->keyboard);
    }
    // Blocked in a read that nothing can interrupt: it ends with the process.
    asking.detach();
    std::fprintf(stderr, "%s: the X server of DISPLAY=%s does not answer; going on without it\n",
                 program_invocation_short_name, shortLine(displayName).c_str());
    return std::nullopt;
}

}  // namespace garbolin::linux_backend
