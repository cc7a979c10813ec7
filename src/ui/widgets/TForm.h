// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace garbolin::ui {

// What happens to a window after its close handler: nothing (it stays
// open), hidden, destroyed (freed) or minimised.
enum TCloseAction : int { caNone, caHide, caFree, caMinimize };

}  // namespace garbolin::ui
