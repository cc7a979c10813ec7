// SPDX-License-Identifier: GPL-3.0-or-later
#include "XkbLog.h"

#include <cstdarg>
#include <cstdio>

namespace garbolin::linux_backend {

namespace {

// The library's format may hold a configured value of any length; only the
// start of the text is ever shown, so a fixed buffer is enough.
void logThroughProgram(xkb_context* context, xkb_log_level /*level*/, const char* format,
                       va_list arguments) {
    // A UTF-8 character takes up to four bytes, hence 640 bytes for 160 characters, the terminator
    // included.
    char text[4 * kShortLineLength];
    const int written = std::vsnprintf(text, sizeof text, format, arguments);
    // Only a negative result is a failure; a text too long for the buffer is cut and still
    // terminated.
    if (written < 0) {
        return;
    }
    std::string line = shortLine(text);
    if (line.empty()) {
        return;
    }
    if (auto* messages = static_cast<XkbMessages*>(xkb_context_get_user_data(context))) {
        messages->add(std::move(line));
    }
}

}  // namespace

std::string shortLine(std::string_view message) {
    std::string line;
    std::size_t characters = 0;
    std::size_t cutAt = 0;  // where the line ends when it must be cut
    for (const char c : message) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) != 0x80) {  // a character starts
            // Remembers the end of character 157. A text of exactly 160 characters passes whole;
            // the start of a 161st cuts back to 157 and adds three dots, 160 again. Since
            // continuation bytes are not counted, a cut falls between characters.
            if (characters == kShortLineLength - 3) {
                cutAt = line.size();
            }
            if (characters == kShortLineLength) {
                line.resize(cutAt);
                line += "...";
                return line;
            }
            ++characters;
        }
        line += byte < 0x20 || byte == 0x7F ? ' ' : c;
    }
    while (!line.empty() && line.back() == ' ') {
        line.pop_back();
    }
    return line;
}

void XkbMessages::add(std::string line) {
    if (scope_ != nullptr) {
        scope_->add(std::move(line));
    } else {
        keep(line);
    }
}

void XkbMessages::keep(const std::string& line) {
    lines_.push_back("keyboard library: " + line);
}

void routeXkbLog(xkb_context* context, XkbMessages* messages) {
    if (context != nullptr) {
        xkb_context_set_user_data(context, messages);
        xkb_context_set_log_fn(context, logThroughProgram);
    }
}

XkbLogScope::XkbLogScope(xkb_context* context) : context_(context) {
    if (context_ == nullptr) {
        return;
    }
    messages_ = static_cast<XkbMessages*>(xkb_context_get_user_data(context_));
    if (messages_ == nullptr) {
        routeXkbLog(context_, &own_);
        messages_ = &own_;
        routedHere_ = true;
    }
    // Scopes form a stack through previous_, so they must close in the reverse order of opening.
    previous_ = std::exchange(messages_->scope_, this);
}

XkbLogScope::~XkbLogScope() {
    if (messages_ == nullptr) {
        return;
    }
    messages_->scope_ = previous_;
    if (count_ != 0 && !dismissed_) {
        // Calls keep, not add, so the line reaches the list even when an outer scope is open.
        messages_->keep(first_);
    }
    // The context must let go of own_ before this scope's members are destroyed, or it would keep
    // a dangling pointer.
    if (routedHere_) {
        routeXkbLog(context_, nullptr);
    }
}

void XkbLogScope::add(std::string line) {
    // Dropped lines are counted too; only the first is stored.
    if (count_++ == 0) {
        first_ = std::move(line);
    }
}

}  // namespace garbolin::linux_backend
