// SPDX-License-Identifier: GPL-3.0-or-later
#include "VirtualKeyAssignment.h"

#include <algorithm>
#include <array>

namespace garbolin::linux_backend {

namespace {

bool isDigitRow(const KeyPosition& position) {
    return position.usVirtualKey >= '0' && position.usVirtualKey <= '9';
}

}  // namespace

void assignVirtualKeys(std::span<KeyboardKey> keys) {
    std::array<bool, 256> taken{};
    const auto give = [&](KeyboardKey& key, unsigned virtualKey) {
        key.virtualKey = virtualKey;
        taken[virtualKey] = true;
    };
    const auto characterKeys = [&](auto&& step) {
        for (KeyboardKey& key : keys) {
            if (!key.hasRole && key.virtualKey == 0) {
                step(key);
            }
        }
    };
    for (KeyboardKey& key : keys) {
        if (key.hasRole) {
            give(key, key.position->roleVirtualKey);
        }
    }
    // The number row keeps its digits on every layout, letter keys take
    // their letter, the rest goes by position.
    characterKeys([&](KeyboardKey& key) {
        if (isDigitRow(*key.position)) {
            give(key, key.position->usVirtualKey);
        }
    });
    characterKeys([&](KeyboardKey& key) {
        if (isLatinLetter(key.baseSym)) {
            const unsigned letter = letterVirtualKey(key.baseSym);
            if (!taken[letter]) {
                give(key, letter);
            }
        }
    });
    characterKeys([&](KeyboardKey& key) {
        if (key.position->usVirtualKey != 0 && !taken[key.position->usVirtualKey]) {
            give(key, key.position->usVirtualKey);
        }
    });
    // Then the OEM codes, then the letter codes that the layout leaves free
    // (a layout that moves letters to the number row), as Windows layouts
    // give every key a code.
    characterKeys([&](KeyboardKey& key) {
        const auto oem = oemVirtualKeys();
        const auto free =
            std::find_if(oem.begin(), oem.end(), [&](unsigned vk) { return !taken[vk]; });
        if (free != oem.end()) {
            give(key, *free);
        }
    });
    characterKeys([&](KeyboardKey& key) {
        for (unsigned letter = 'A'; letter <= 'Z'; ++letter) {
            if (!taken[letter]) {
                give(key, letter);
                return;
            }
        }
    });
}

}  // namespace garbolin::linux_backend
