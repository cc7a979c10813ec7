// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QComboBox>
#include <vector>

#include "core/FontRules.h"

class QPainter;

namespace garbolin::ui {

// States of an entry passed to the draw-item event.
enum TOwnerDrawState : int {
    odSelected = 1,
    odFocus = 2,
    odComboBoxEdit = 4,
};

// A drop-down list of entries (a name and a tag each), in the order they
// are given, drawn by its owner at a fixed 16-pixel height:
// for every entry shown, the list prepares the painter (font, background
// brush, text colour), raises DrawItem with the painter available through
// Canvas(), and draws the focus rectangle afterwards. Click comes only for
// changes made by the user.
class TComboBox : public QComboBox {
    Q_OBJECT
  public:
    explicit TComboBox(QWidget* parent = nullptr);

    static constexpr int kItemHeight = 16;

    std::vector<core::FontEntry> entries() const;
    // Replaces every entry and selects an index (-1 for none), raising
    // nothing.
    void setEntries(const std::vector<core::FontEntry>& entries, int selectedIndex);
    int itemTag(int index) const;

    int ItemIndex() const { return currentIndex(); }
    // Selects from code: raises no Click.
    void setItemIndex(int index);
    // The selected entry's name; empty when none is selected.
    QString Text() const;

    QPainter* Canvas() const { return canvas_; }

    // Prepares the painter and raises DrawItem for one entry.
    void drawEntry(QPainter& painter, int index, const QRect& rect, int state);

    void showPopup() override;

  signals:
    void Click();
    void DrawItem(int index, const QRect& rect, int state);
    void ContextPopup(const QPoint& position);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void drawField(QPainter& painter, int index, const QRect& field);
    void prepareList();

    QPainter* canvas_ = nullptr;
    bool listPrepared_ = false;
};

}  // namespace garbolin::ui
