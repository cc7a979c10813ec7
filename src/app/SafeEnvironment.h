// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace garbolin::app {

// PATH with its absolute entries only: an empty or relative entry names the
// working folder (or one below it), where a program found by name could be
// anybody's.
std::string absolutePathEntries(std::string_view path);

// The language tag of a locale name (es_ES.UTF-8: es-es) for fontconfig;
// "en", fontconfig's own fallback, for a name that makes no tag.
std::string fontLanguageOfLocale(std::string_view locale);

// Makes the process environment safe for the libraries that start programs
// by name, before the toolkit starts: PATH keeps its absolute entries only,
// XCOMPOSEFILE names a compose file that is safe to read when the one the
// toolkit would read first is not (ComposeFiles.h), FC_LANG holds a plain
// language tag when the value fontconfig would read is not plain, and when no session bus is given
// (DBUS_SESSION_BUS_ADDRESS) or found (the bus socket in XDG_RUNTIME_DIR), the session bus address
// names none, so that the accessibility bridge does not start a bus daemon of its own, which would
// outlive the program. Does nothing on Windows.
void secureProcessEnvironment();

}  // namespace garbolin::app
