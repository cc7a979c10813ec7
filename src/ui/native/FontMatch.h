// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace garbolin::ui {

// The family the system's own font matching draws for a family name, as
// the toolkit's fallback would find it, in one match; empty where the
// system has no such matching and the toolkit is to be asked instead.
QString systemFontMatch(const QString& family);

}  // namespace garbolin::ui
