// SPDX-License-Identifier: GPL-3.0-or-later
#include "ServerProbes.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace garbolin::app {
namespace {

// The bus library tries the entries of an address in order; the probe
// looks at the first, when it is a Unix socket.
TEST(ServerProbes, BusSocketOfAnAddress) {
    using Socket = std::optional<std::string>;
    const struct {
        const char* address;
        Socket socket;
    } cases[] = {
        {"unix:path=/run/user/1000/bus", Socket("/run/user/1000/bus")},
        {"unix:path=/tmp/a%20b,guid=0123", Socket("/tmp/a b")},
        {"unix:guid=0123,abstract=/tmp/dbus-X", Socket(std::string(1, '\0') + "/tmp/dbus-X")},
        {"unix:path=/first;unix:path=/second", Socket("/first")},
        {"tcp:host=localhost,port=1234;unix:path=/second", std::nullopt},
        {"unix:path=/bad%2", std::nullopt},
        {"unix:path=", std::nullopt},
        {"disabled:", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(busSocketOfAddress(c.address), c.socket) << c.address;
    }
}

}  // namespace
}  // namespace garbolin::app
