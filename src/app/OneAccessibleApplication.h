// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace garbolin::app {

// Keeps the process on the accessibility bus as one application while the
// toolkit starts. The toolkit's GTK 3 theme (loaded on GNOME and the
// desktops like it) starts GTK, whose own accessibility bridge would put
// the process on the bus a second time, as an empty application beside
// the toolkit's: screen readers and their tools that find the program by
// its process find the empty one. GTK's bridge stays out while
// NO_AT_BRIDGE is set; it is set from construction to release() (or
// destruction), and not at all when the user has set it, whose value
// stays. Released once the toolkit has started, it leaves no trace for
// the programs this one starts (a mail program, the keyboard settings),
// whose own bridges must work. Construct it before any thread starts.
// Does nothing on Windows.
class OneAccessibleApplication {
  public:
    OneAccessibleApplication();
    ~OneAccessibleApplication();
    OneAccessibleApplication(const OneAccessibleApplication&) = delete;
    OneAccessibleApplication& operator=(const OneAccessibleApplication&) = delete;

    void release();

  private:
    bool set_ = false;
};

}  // namespace garbolin::app
