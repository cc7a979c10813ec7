// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The two-language text that the backends share with the logic above them.
#include "base/Bilingual.h"

namespace garbolin::core {

using garbolin::Bilingual;

}  // namespace garbolin::core
