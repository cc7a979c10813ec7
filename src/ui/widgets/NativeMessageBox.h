// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "widgets/TMessageBox.h"

namespace garbolin::ui {

// The system's own message box, where the system has one for the request's
// button set: the button pressed. Nothing when the toolkit's box is to be
// shown instead.
std::optional<QMessageBox::StandardButton> showNativeMessageBox(QWidget* owner,
                                                                const MessageBoxRequest& request);

}  // namespace garbolin::ui
