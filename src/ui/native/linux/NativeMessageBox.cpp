// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/NativeMessageBox.h"

namespace garbolin::ui {

// The desktops of X11 and Wayland have no message box of their own: the
// toolkit's, in the desktop's style, is the one their programs show.
std::optional<QMessageBox::StandardButton> showNativeMessageBox(
    QWidget* /*owner*/, const MessageBoxRequest& /*request*/) {
    return std::nullopt;
}

}  // namespace garbolin::ui
