// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/PlatformServices.h"

namespace garbolin::ui {

// The window system's connection that the toolkit has opened, for the
// services to read the keyboard through (call after the application object
// exists); nulls where the services connect by themselves.
ToolkitDisplay toolkitDisplay();

}  // namespace garbolin::ui
