// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// xcb's XKB protocol header, for the Linux services and the window's X11
// key watch alike. It names a struct member "explicit", a C++ keyword,
// which is renamed while it is read.

#include <xcb/xcb.h>
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wkeyword-macro"
#endif
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit
#if defined(__clang__)
#pragma clang diagnostic pop
#endif
