// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPalette>
#include <functional>

class QWidget;

namespace garbolin::ui {

// The least contrast a text keeps against its background in a dark palette,
// and the contrast its colour is chosen for: a little more, since the edges
// of thin glyphs never quite reach their colour.
inline constexpr double kMinimumTextContrast = 4.5;
inline constexpr double kAimedTextContrast = 5.0;

// The contrast ratio of two colours (1 to 21), from their relative
// luminance as the web's accessibility guidelines define it.
double contrastRatio(const QColor& first, const QColor& second);

// A palette is dark when its window colour is darker than its text.
bool isDarkPalette(const QPalette& palette);

// The colour to draw a designed text colour in on a background. The
// designed colour stands where it reaches kAimedTextContrast against the
// background;
// otherwise its counterpart: the same hue with its lightness mirrored,
// pushed on towards white or black (whichever stands out more from the
// background) until the contrast is reached.
QColor counterpartTextColour(const QColor& designed, const QColor& background);

// The windows' colours as designed where the desktop's palette is light;
// counterpartTextColour where it is dark.
QColor readableTextColour(const QColor& designed, const QColor& background);

// Keeps a control's text readable in a dark palette: the colour of its
// text role (designed in its form, or inherited) is replaced by its
// readable counterpart against what background() returns, from the time
// the control is first polished and again whenever the palette changes.
// Nothing changes in a light palette.
void keepTextReadable(QWidget* control, QPalette::ColorRole textRole,
                      std::function<QColor()> background);

// The colour a control's text is seen on: the background of the nearest of
// the control and its parents that fills its background.
QColor backgroundBehind(const QWidget* control);

}  // namespace garbolin::ui
