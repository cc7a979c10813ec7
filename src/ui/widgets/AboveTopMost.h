// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace garbolin::ui {

// Whether one of the program's other windows is shown and stays on top of
// the desktop's windows (the preview).
bool topMostWindowShown(const QWidget* except = nullptr);

// A dialog opened beside such a window would open beneath it: it stays on
// top too, above it, while it is open. Call before the dialog is shown.
void keepAboveTopMostWindows(QWidget& dialog);

}  // namespace garbolin::ui
