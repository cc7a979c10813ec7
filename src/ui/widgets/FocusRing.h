// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

class QWidget;

namespace garbolin::ui {

// The least contrast between a focused control's ring and the control's
// unfocused look.
inline constexpr double kMinimumFocusContrast = 3.0;

// The colour of the focus ring on a background: the palette's highlight
// when it stands out enough, else whichever of black and white stands out
// more.
QColor focusRingColour(const QColor& highlight, const QColor& background);

// Draws a two-pixel ring just inside the control when it has the focus;
// called at the end of its paint event. `background` is the colour the
// ring stands on.
void paintFocusRing(QWidget& control, const QColor& background);

}  // namespace garbolin::ui
