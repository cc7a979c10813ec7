// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The keyboard library's messages through the program: each message one
// short line of plain text, kept for the services to hand over with their
// own (takeMessages), instead of the library's own lines on standard
// error, which repeat whole configured values.

#include <xkbcommon/xkbcommon.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace garbolin::linux_backend {

// The longest line a message or a configured value becomes, in characters.
inline constexpr std::size_t kShortLineLength = 160;

// A text as one short line of plain text: control characters as spaces,
// the end trimmed, cut to kShortLineLength characters ("..." marks the cut).
std::string shortLine(std::string_view message);

class XkbLogScope;

// Where the messages of the contexts routed to it go: one line each
// ("keyboard library: ..."), oldest first, until taken. It must outlive
// every context routed to it and everything made in them.
class XkbMessages {
  public:
    XkbMessages() = default;
    XkbMessages(const XkbMessages&) = delete;
    XkbMessages& operator=(const XkbMessages&) = delete;

    std::vector<std::string> take() { return std::exchange(lines_, {}); }
    // One message of a routed context, as a short line.
    void add(std::string line);

  private:
    friend class XkbLogScope;
    void keep(const std::string& line);

    std::vector<std::string> lines_;
    XkbLogScope* scope_ = nullptr;  // the innermost scope open on the messages
};

// Sends the context's messages to `messages` from now on; a null one drops
// them.
void routeXkbLog(xkb_context* context, XkbMessages* messages);

// While a scope is open on a context, its messages belong to one cause (one
// keymap or compose table being compiled): the first is kept and the rest
// dropped; the scope hands the kept one to the context's messages when it
// closes, unless the caller has dismissed it (it reports the failure
// itself). On a context routed nowhere the scope still counts them.
class XkbLogScope {
  public:
    explicit XkbLogScope(xkb_context* context);
    ~XkbLogScope();
    XkbLogScope(const XkbLogScope&) = delete;
    XkbLogScope& operator=(const XkbLogScope&) = delete;

    bool anyMessage() const { return count_ != 0; }
    void dismiss() { dismissed_ = true; }

  private:
    friend class XkbMessages;
    void add(std::string line);

    xkb_context* context_;
    XkbMessages own_;  // where the messages go when the context is routed nowhere
    XkbMessages* messages_ = nullptr;
    bool routedHere_ = false;
    XkbLogScope* previous_ = nullptr;
    std::string first_;
    std::size_t count_ = 0;
    bool dismissed_ = false;
};

}  // namespace garbolin::linux_backend
