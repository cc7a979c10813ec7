#include "FontPictures.h"

#include <QPainter>

namespace garbolin::ui {

namespace {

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

}  // namespace

QPixmap fontTypePicture(core::FontPicture picture) {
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
