// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

namespace garbolin::ui {

// A label that raises the events the windows bind to it: click, double
// click and context popup (a right click). Shows plain text only. A label
// made activatable takes the focus by Tab and clicks by Enter or Space, and
// reads to screen readers as a link or a button.
class TLabel : public QLabel {
    Q_OBJECT
  public:
    explicit TLabel(QWidget* parent = nullptr);

    enum class Activation { None, Link, Button };
    void setActivation(Activation activation);
    Activation activation() const { return activation_; }
    // What Enter, Space or a click does.
    void activate() { emit Click(); }

  signals:
    void Click();
    void DblClick();
    void ContextPopup(const QPoint& position);

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    Activation activation_ = Activation::None;
};

}  // namespace garbolin::ui
