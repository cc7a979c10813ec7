// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

namespace garbolin::ui {

// A label that raises the events the windows bind to it: click, double
// click and context popup (a right click). Shows plain text only.
class TLabel : public QLabel {
    Q_OBJECT
  public:
    explicit TLabel(QWidget* parent = nullptr);

  signals:
    void Click();
    void DblClick();
    void ContextPopup(const QPoint& position);

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
};

}  // namespace garbolin::ui
