// SPDX-License-Identifier: GPL-3.0-or-later
#include "FontPictures.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace garbolin::ui {

namespace {

// Builds the small picture for a font type in one of two ways, chosen by the device pixel ratio.
// At 1 or below, the letters are copied cell by cell from character grids; above 1, the same
// letters are stroked as antialiased paths on a larger pixmap. Both ways use the same 11-unit
// coordinates, colours and offsets, so a change to a letter's look has to be made in both.
constexpr int kSize = 11;

// Letter shapes on an 11 x 11 grid, one string per row ('#' = ink).
constexpr const char* kLetterT[kSize] = {
    "#######    ", "#######    ", "   #       ", "   #       ", "   #       ", "   #       ",
    "   #       ", "   #       ", "           ", "           ", "           ",
};
constexpr const char* kLetterR[kSize] = {
    "           ", " ######    ", " ##   ##   ", " ##   ##   ", " ##   ##   ", " ######    ",
    " ## ##     ", " ##  ##    ", " ##   ##   ", " ##   ##   ", "           ",
};
constexpr const char* kLetterV[kSize] = {
    "           ", "##     ##  ", "##     ##  ", " ##   ##   ", " ##   ##   ", "  ## ##    ",
    "  ## ##    ", "   ###     ", "   ###     ", "    #      ", "           ",
};

// Blank cells are left unpainted, so a letter drawn earlier shows through. The bounds test covers
// the right and bottom edges, which is enough while the offsets are not negative.
void drawShape(QPainter& painter, const char* const (&shape)[kSize], QColor colour, int dx,
               int dy) {
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            if (shape[y][x] == '#' && x + dx < kSize && y + dy < kSize) {
                painter.fillRect(x + dx, y + dy, 1, 1, colour);
            }
        }
    }
}

// The same letters as strokes on the 11 x 11 grid, for finer screens.
QPainterPath letterPath(char letter) {
    // The points are centre lines. The T's bar at y 0.9, stroked 1.6 wide, covers 0.1 to 1.7,
    // close to the two inked rows of the grid.
    QPainterPath path;
    switch (letter) {
        case 'T':
            path.moveTo(0, 0.9);
            path.lineTo(7, 0.9);
            path.moveTo(3.5, 0.9);
            path.lineTo(3.5, 8);
            break;
        case 'R':
            path.moveTo(1.9, 10);
            path.lineTo(1.9, 1.8);
            path.lineTo(5, 1.8);
            // The curve peaks halfway at x = (5 + 3 * 7.6 + 3 * 7.6 + 5) / 8 = 6.95.
            path.cubicTo(7.6, 1.8, 7.6, 5.7, 5, 5.7);
            path.lineTo(1.9, 5.7);
            path.moveTo(4.6, 5.7);
            path.lineTo(7.4, 10);
            break;
        default:  // 'V'
            path.moveTo(0.9, 1);
            path.lineTo(4.5, 9.6);
            path.lineTo(8.1, 1);
            break;
    }
    return path;
}

void strokeLetter(QPainter& painter, char letter, QColor colour, qreal dx, qreal dy, qreal width) {
    // Flat caps end a stroke exactly at its last point, so the T's stem stops at y 8 as in the
    // grid.
    QPen pen(colour, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(letterPath(letter).translated(dx, dy));
}

QPixmap finePicture(core::FontPicture picture, qreal ratio) {
    // Rounding up keeps the full 11 units: at a ratio of 1.25, 13.75 becomes 14 pixels, or 11.2
    // units. The clip below holds the letters to 11 units, and the sliver left over stays white.
    const int side = qCeil(kSize * ratio);
    QPixmap pixmap(side, side);
    // This must come before the painter is made, as it lets the painter work in units rather than
    // pixels.
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(QRectF(0, 0, kSize, kSize));
    switch (picture) {
        case core::FontPicture::TrueType:
            // Grey goes first so that the blue letter covers it where they cross.
            strokeLetter(painter, 'T', QColor(128, 128, 128), 0, 0, 1.6);
            strokeLetter(painter, 'T', QColor(0, 0, 255), 3, 3, 1.6);
            break;
        case core::FontPicture::Raster:
            strokeLetter(painter, 'R', QColor(255, 0, 0), 0, 0, 1.7);
            break;
        case core::FontPicture::Other:
            strokeLetter(painter, 'V', QColor(255, 0, 0), 0, 0, 1.8);
            break;
    }
    return pixmap;
}

}  // namespace

QPixmap fontTypePicture(core::FontPicture picture, qreal devicePixelRatio) {
    if (devicePixelRatio <= 0) {
        // Zero or less means that no ratio was given.
        devicePixelRatio = qGuiApp != nullptr ? qGuiApp->devicePixelRatio() : 1.0;
    }
    if (devicePixelRatio > 1.0) {
        return finePicture(picture, devicePixelRatio);
    }
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    switch (picture) {
        case core::FontPicture::TrueType:
            drawShape(painter, kLetterT, QColor(128, 128, 128), 0, 0);
            drawShape(painter, kLetterT, QColor(0, 0, 255), 3, 3);
            break;
        case core::FontPicture::Raster:
            drawShape(painter, kLetterR, QColor(255, 0, 0), 0, 0);
            break;
        case core::FontPicture::Other:
            drawShape(painter, kLetterV, QColor(255, 0, 0), 0, 0);
            break;
    }
    return pixmap;
}

}  // namespace garbolin::ui
