// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

class QWidget;

namespace garbolin::ui {

// Runs a step once a window has stopped painting: when none of its widgets
// has painted for a moment, counted from now. A window's first frame comes
// in a few paints (the first, then the status text and the focused look
// once the window system activates the window); work meant for later, done
// while the program is idle, waits until that frame is complete. Owned by
// the window, and gone once the step has run.
class PaintingSettled : public QObject {
    Q_OBJECT
  public:
    // How long the window stays still before the step runs.
    static constexpr int kQuietMilliseconds = 60;

    static void then(QWidget& window, std::function<void()> step);
    // The same, counted from the first paint of `painted` (a widget of
    // `window`): for work that waits until the window is on the screen.
    static void afterFirstPaint(QWidget& painted, QWidget& window, std::function<void()> step);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    PaintingSettled(QWidget& window, std::function<void()> step);

    QWidget& window_;
    std::function<void()> step_;
    QTimer quiet_;
};

}  // namespace garbolin::ui
