// SPDX-License-Identifier: GPL-3.0-or-later
// A keymap as a compositor hands it over: a file and the size it announces
// for it (the input's first four bytes), which may be larger or smaller
// than the file.

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "KeymapChecks.h"
#include "platform/linux/session/WaylandKeyboard.h"

using namespace garbolin;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::quietKeymapCompiler();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::uint32_t announced = 0;
    const std::size_t sizeBytes = std::min(size, sizeof announced);
    std::memcpy(&announced, data, sizeBytes);
    const int fd = ::memfd_create("keymap", MFD_CLOEXEC);
    if (fd < 0) {
        return 0;
    }
    const std::size_t length = size - sizeBytes;
    if (length > 0 && ::write(fd, data + sizeBytes, length) != static_cast<ssize_t>(length)) {
        ::close(fd);
        return 0;
    }
    linux_backend::CompositorKeymap keymap;
    keymap.takeKeymap(WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, fd, announced);
    if (keymap.keymap() == nullptr) {
        return 0;
    }
    linux_backend::ActiveKeyboard keyboard;
    keyboard.keymap.reset(xkb_keymap_ref(keymap.keymap()));
    keyboard.model = "pc105";
    fuzzing::checkKeyTexts(std::move(keyboard));
    return 0;
}
