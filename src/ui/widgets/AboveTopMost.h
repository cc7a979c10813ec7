// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

namespace garbolin::ui {

// While one of the program's boxes is up, its windows that stay on top of
// the desktop's windows (the preview) leave that band: the box, opened above
// its owner as any new window is, is then above them too, and above no
// other program's windows. They are put back on top when the outermost box
// closes. Hold one for as long as the box is shown.
class TopMostWindowsLowered {
  public:
    TopMostWindowsLowered();
    ~TopMostWindowsLowered();
    TopMostWindowsLowered(const TopMostWindowsLowered&) = delete;
    TopMostWindowsLowered& operator=(const TopMostWindowsLowered&) = delete;

  private:
    QList<QPointer<QWidget>> lowered_;
};

// Puts a shown window into the band above the desktop's windows, or takes
// it out, through the desktop itself: the toolkit's own flag would hide the
// window to change it.
void keepOnTop(QWidget& window, bool onTop);

}  // namespace garbolin::ui
