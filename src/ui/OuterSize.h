// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QSize>
#include <QWidget>

namespace garbolin::ui {

// A top-level window's frame: title bar and borders, as the window system
// reports them (nothing before the window is first on screen).
inline QMargins frameMargins(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

// A window's outer size, frame included. Until a window is first shown
// the window system has not told its frame, so its outer size is its
// client size; the frame of a window already on screen stands in for it.
inline QSize estimatedOuterSize(QSize client, QSize outer, QMargins standInFrame) {
    return outer != client ? outer : client.grownBy(standInFrame);
}

}  // namespace garbolin::ui
