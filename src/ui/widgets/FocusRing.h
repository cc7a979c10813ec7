// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <functional>

class QWidget;

namespace garbolin::ui {

// The least contrast between a focused control's mark and the control's
// unfocused look.
inline constexpr double kMinimumFocusContrast = 3.0;

// Draws a two-pixel ring just inside the control when it has the focus, in
// the colour of its text (which stands out from its background already,
// and from the style's own borders); called at the end of its paint event.
void paintFocusRing(QWidget& control, const QColor& ink);

// The ring's width; a ring drawn round a control lies this far outside it.
inline constexpr int kFocusRingWidth = 2;

// For a control whose text fills it (a label sized to its text): its ring
// is drawn round it, on its parent, so that no glyph is cut; `ink` gives
// the ring's colour when it is drawn. Set once, when the control is made.
void ringFocusOutside(QWidget& control, std::function<QColor()> ink);

}  // namespace garbolin::ui
