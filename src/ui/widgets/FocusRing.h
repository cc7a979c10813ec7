// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

class QWidget;

namespace garbolin::ui {

// The least contrast between a focused control's mark and the control's
// unfocused look.
inline constexpr double kMinimumFocusContrast = 3.0;

// Draws a two-pixel ring just inside the control when it has the focus, in
// the colour of its text (which stands out from its background already,
// and from the style's own borders); called at the end of its paint event.
void paintFocusRing(QWidget& control, const QColor& ink);

}  // namespace garbolin::ui
