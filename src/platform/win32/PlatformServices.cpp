// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PlatformServices.h"

#include "Win32Services.h"

namespace garbolin {

// Gives the caller sole ownership of a new Win32Services; neither argument is read, so neither
// affects the result.
std::unique_ptr<SystemServices> createPlatformServices(const ToolkitDisplay& /*display*/,
                                                       LayoutFollowing /*following*/) {
    return std::make_unique<win32::Win32Services>();
}

}  // namespace garbolin
