// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The compose table the desktop's input method uses, read as the keyboard
// library reads it, but only from files that are safe to read
// (ComposeFiles.h): a FIFO or a device in a compose file's place, or in
// an included file's, would block the reader for ever.

#include <xkbcommon/xkbcommon-compose.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "ComposeFiles.h"
#include "base/Environment.h"

namespace garbolin::linux_backend {

struct XkbComposeTableUnref {
    void operator()(xkb_compose_table* table) const { xkb_compose_table_unref(table); }
};
struct XkbComposeStateUnref {
    void operator()(xkb_compose_state* state) const { xkb_compose_state_unref(state); }
};
using XkbComposeTablePtr = std::unique_ptr<xkb_compose_table, XkbComposeTableUnref>;
using XkbComposeStatePtr = std::unique_ptr<xkb_compose_state, XkbComposeStateUnref>;

// The text a finished compose state types, when it is one character;
// 0 otherwise. The text, not the keysym, is what reaches the window.
char32_t composedCharacter(xkb_compose_state* state);

// The locale whose compose table the desktop uses: LC_ALL, LC_CTYPE, LANG,
// the first one set; "C" when none is.
std::string composeLocale(const Environment& environment);

// The user's own compose files, in the order the library tries them:
// XCOMPOSEFILE, XCompose in the XDG configuration folder, ~/.XCompose.
std::vector<std::string> userComposeFiles(const Environment& environment);

// Whether a path names a regular file (after symbolic links).
bool isRegularFile(const std::string& path);

// The first of the user's files that is safe to read and loads, else the
// table of the locale, else the C locale's; null when none loads (no
// compose files installed, or locale lists that are not safe to read). A
// file that is not safe to read is passed over as though it were missing.
XkbComposeTablePtr loadComposeTable(
    xkb_context* context, const std::string& locale, std::span<const std::string> userFiles = {},
    const ComposePlaces& places = composePlaces(processEnvironment()));

}  // namespace garbolin::linux_backend
