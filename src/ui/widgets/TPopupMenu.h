// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMenu>

namespace garbolin::ui {

// A popup menu that raises Popup before it opens. A menu without items
// raises Popup and shows nothing.
class TPopupMenu : public QMenu {
    Q_OBJECT
  public:
    explicit TPopupMenu(QWidget* parent = nullptr);

    void popupAt(const QPoint& globalPosition);

  signals:
    void Popup();
};

}  // namespace garbolin::ui
