// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QToolButton>

namespace garbolin::ui {

class TPopupMenu;

// A button that takes no focus unless the window gives it one from the
// keyboard; a right click opens its popup menu
// (which raises the menu's Popup event even when it has no items).
class TSpeedButton : public QToolButton {
    Q_OBJECT
    Q_PROPERTY(bool flat READ isFlat WRITE setFlat)
  public:
    explicit TSpeedButton(QWidget* parent = nullptr);

    void setPopupMenu(TPopupMenu* menu) { popupMenu_ = menu; }
    bool isFlat() const { return autoRaise(); }
    void setFlat(bool flat) { setAutoRaise(flat); }

  protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    TPopupMenu* popupMenu_ = nullptr;
};

}  // namespace garbolin::ui
