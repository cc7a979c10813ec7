// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtTest>

#include "core/Geometry.h"

namespace garbolin::core {

// How QtTest prints a selection rectangle in a failed comparison.
inline char* toString(const GridRect& r) {
    return QTest::toString(
        QStringLiteral("{%1,%2,%3,%4}").arg(r.left).arg(r.top).arg(r.right).arg(r.bottom));
}

}  // namespace garbolin::core
