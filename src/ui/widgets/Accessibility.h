// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QObject;

namespace garbolin::ui {

// Makes screen readers see the stand-in controls for what they are: the
// program's own windows as frames, the grid as a table of its header cells
// and its rows of cells, the status bar as a status bar named by its text,
// the panel as a text named by its accessible name, the popup menus with
// their check items as check boxes, and activatable labels as links or
// buttons. Installing it again does nothing.
void installAccessibleInterfaces();

}  // namespace garbolin::ui
