// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pictures.h"

#include <QPixmap>

namespace garbolin::ui {

namespace {
// The XPM files are C data.
#include "copy.xpm"
#include "copy@2x.xpm"
#include "exit.xpm"
#include "exit@2x.xpm"
#include "garbolin.xpm"

// Both sizes go into one icon, from which QIcon picks by the size asked for; a null `twice` leaves
// the normal one alone.
QIcon iconOf(const char* const* normal, const char* const* twice) {
    QIcon icon;
    icon.addPixmap(QPixmap(normal));
    if (twice != nullptr) {
        icon.addPixmap(QPixmap(twice));
    }
    return icon;
}
}  // namespace

QIcon programIcon() {
    // Here `garbolin` is the XPM array, which hides the namespace's name.
    return iconOf(garbolin, nullptr);
}

QIcon copyIcon() {
    return iconOf(copy, copy_2x);
}

QIcon exitIcon() {
    return iconOf(exit, exit_2x);
}

}  // namespace garbolin::ui
