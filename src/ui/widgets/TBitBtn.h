// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPushButton>

namespace garbolin::ui {

// A push button with a picture beside its caption (greyed when disabled)
// and a context-popup event.
class TBitBtn : public QPushButton {
    Q_OBJECT
  public:
    explicit TBitBtn(QWidget* parent = nullptr);

  signals:
    void ContextPopup(const QPoint& position);

  protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace garbolin::ui
