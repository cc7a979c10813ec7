// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace garbolin::ui {

// Keeps screen readers from hearing that a window was activated when a
// popup menu opens over it or closes: the toolkit tells them of the
// window's focus going to the popup and coming back as if the window had
// been activated anew, and a screen reader then reads the whole window
// again (its frame, the table, the current row) instead of the menu, or
// instead of nothing. A window really activated is still told of. Installing
// it again does nothing.
void quietWindowFocusAroundPopups();

}  // namespace garbolin::ui
