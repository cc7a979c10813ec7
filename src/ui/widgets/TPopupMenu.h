// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMenu>

namespace garbolin::ui {

// A popup menu that raises Popup before it opens. A menu without items
// raises Popup and shows nothing. Opened from the keyboard, it starts on
// its first item, as screen readers and keyboard users expect.
class TPopupMenu : public QMenu {
    Q_OBJECT
  public:
    explicit TPopupMenu(QWidget* parent = nullptr);

    enum class OpenedBy { Mouse, Keyboard };
    void popupAt(const QPoint& globalPosition, OpenedBy openedBy = OpenedBy::Mouse);

  signals:
    void Popup();
};

}  // namespace garbolin::ui
