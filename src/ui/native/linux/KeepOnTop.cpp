// SPDX-License-Identifier: GPL-3.0-or-later
#include <QWindow>

#include "widgets/AboveTopMost.h"

namespace garbolin::ui {

void keepOnTop(QWidget& window, bool onTop) {
    // The platform window's flags change its state in place: on X11 the
    // window manager is asked to add or remove _NET_WM_STATE_ABOVE of the
    // mapped window. The widget keeps its own flags, so that it is shown on
    // top again next time.
    if (QWindow* handle = window.windowHandle()) {
        handle->setFlag(Qt::WindowStaysOnTopHint, onTop);
    }
}

}  // namespace garbolin::ui
