// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The backend reads the environment through the reader that the programs
// share.

#include "base/Environment.h"

namespace garbolin::linux_backend {

using garbolin::Environment;
using garbolin::fixedEnvironment;
using garbolin::nonEmpty;
using garbolin::processEnvironment;
using garbolin::valueOr;

}  // namespace garbolin::linux_backend
