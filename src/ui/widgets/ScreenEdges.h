// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace garbolin::ui {

// Moves a shown top-level window placed against the right or bottom edge
// of its screen so that the frame that shows meets that edge exactly. On
// Windows the toolkit places a window by a frame it guesses before the
// window first shows, and from Windows 10 on the frame takes in resize
// borders that do not show: the frame that shows is DWM's. Elsewhere the
// placement stands.
void meetScreenEdges(QWidget& window, bool rightEdge, bool bottomEdge);

}  // namespace garbolin::ui
