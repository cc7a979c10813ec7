// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/ScreenEdges.h"

namespace garbolin::ui {

void meetScreenEdges(QWidget&, bool, bool) {}

}  // namespace garbolin::ui
