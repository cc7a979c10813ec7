// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMenu>
#include <QPointer>

namespace garbolin::ui {

// A popup menu that raises Popup before it opens. A menu without items
// raises Popup and shows nothing. Opened from the keyboard, it starts on
// its first item, as screen readers and keyboard users expect. Screen
// readers see it inside the control it was opened from, and hear its item
// again when one of its submenus closes.
class TPopupMenu : public QMenu {
    Q_OBJECT
  public:
    explicit TPopupMenu(QWidget* parent = nullptr);

    enum class OpenedBy { Mouse, Keyboard };
    void popupAt(const QPoint& globalPosition, OpenedBy openedBy = OpenedBy::Mouse,
                 QWidget* openedFrom = nullptr);
    // The control the menu was last opened from; null before it opens.
    QWidget* openedFrom() const { return openedFrom_; }

  signals:
    void Popup();

  protected:
    void actionEvent(QActionEvent* event) override;

  private:
    QPointer<QWidget> openedFrom_;
};

}  // namespace garbolin::ui
