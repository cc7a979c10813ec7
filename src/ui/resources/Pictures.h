// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

namespace garbolin::ui {

// The main window's pictures, compiled into the program: made from their
// XPM data by the toolkit's own reader, they need no image plugin at start.
// The buttons' pictures carry a version of twice the size for finer screens.
QIcon programIcon();
QIcon copyIcon();
QIcon exitIcon();

}  // namespace garbolin::ui
