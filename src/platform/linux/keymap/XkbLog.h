// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The keyboard library's messages through the program: each message one
// short line of plain text on standard error, after the program's name,
// instead of the library's own lines, which repeat whole configured values.

#include <xkbcommon/xkbcommon.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace garbolin::linux_backend {

// The longest line a message or a configured value becomes, in characters.
inline constexpr std::size_t kShortLineLength = 160;

// A text as one short line of plain text: control characters as spaces,
// the end trimmed, cut to kShortLineLength characters ("..." marks the cut).
std::string shortLine(std::string_view message);

// Sends the context's messages through the program from now on.
void routeXkbLog(xkb_context* context);

// While a scope is open on a context (which it routes), its messages belong to one
// cause (one keymap or compose table being compiled): the first is kept
// and the rest dropped; the scope writes the kept one when it closes,
// unless the caller has dismissed it (it reports the failure itself).
class XkbLogScope {
  public:
    explicit XkbLogScope(xkb_context* context);
    ~XkbLogScope();
    XkbLogScope(const XkbLogScope&) = delete;
    XkbLogScope& operator=(const XkbLogScope&) = delete;

    bool anyMessage() const { return messages_ != 0; }
    void dismiss() { dismissed_ = true; }
    // Called by the context's log function.
    void add(std::string line);

  private:
    xkb_context* context_;
    void* previous_;
    std::string first_;
    std::size_t messages_ = 0;
    bool dismissed_ = false;
};

}  // namespace garbolin::linux_backend
