// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGuiApplication>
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

// Where to move a window for its frame's top-left corner to land on
// `frameCorner`. Once the window system has told a window's frame, a move
// places the frame; an X server places the client area of a window not
// yet on screen, so there the stand-in frame is allowed for.
inline QPoint moveTargetForFrame(QPoint frameCorner, const QWidget& window, QMargins standInFrame) {
    if (!frameMargins(window).isNull() || QGuiApplication::platformName() != QLatin1String("xcb")) {
        return frameCorner;
    }
    return frameCorner + QPoint(standInFrame.left(), standInFrame.top());
}

}  // namespace garbolin::ui
