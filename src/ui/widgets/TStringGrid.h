// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractScrollArea>
#include <QFont>
#include <QHash>
#include <QStaticText>
#include <QString>
#include <functional>
#include <vector>

#include "core/Geometry.h"
#include "core/GridGeometry.h"

class QPainter;

namespace garbolin::ui {

class TPopupMenu;

// Texts drawn as QPainter::drawText(rect, Qt::AlignLeft | Qt::AlignTop |
// Qt::TextSingleLine, text) draws them; from its second drawing on, a text
// is laid out and shaped once and kept: a grid draws the same few texts
// again and again.
// The kept texts are dropped when the painter's font changes; a change of
// its scale has them laid out anew.
class CellTexts {
  public:
    void draw(QPainter& painter, const QRect& rect, const QString& text);
    void clear() { texts_.clear(); }

  private:
    QFont font_;
    QHash<QString, QStaticText> texts_;
};

// States of a cell passed to the draw-cell event.
enum TGridDrawState : int {
    gdSelected = 1,
    gdFocused = 2,
    gdFixed = 4,
};

// A grid of text cells with one fixed header row, addressed (column, row).
// The selection is the rectangle spanned by an anchor cell and the current
// cell. Cells are painted on demand, only those in view; after its own
// drawing of a cell the grid raises DrawCell with the painter available
// through Canvas(). The grid raises Click when a mouse click or drag that
// began below the header ends, when a key moves the current cell, and when
// setRow or setCol changes it.
class TStringGrid : public QAbstractScrollArea {
    Q_OBJECT
  public:
    explicit TStringGrid(QWidget* parent = nullptr);

    // Resizes the grid; every cell starts empty. Resets the selection to
    // column 0 of the first row below the header.
    void setDimensions(int columns, int rows);
    int ColCount() const { return columns_; }
    int RowCount() const { return rows_; }

    void setColWidth(int column, int width);
    int ColWidth(int column) const;

    void setCell(int column, int row, const QString& text);
    QString Cells(int column, int row) const;
    // Where the grid reads its cells instead of its own: the store of
    // whoever owns the grid (setCell then does nothing). Read on demand,
    // so a change of the store shows with the next repaint.
    using CellSource = std::function<QString(int column, int row)>;
    void setCellSource(CellSource source) { source_ = std::move(source); }
    const CellSource& cellSource() const { return source_; }

    int Row() const { return current_.y(); }
    int Col() const { return current_.x(); }
    // Make the cell in the given row (column) current and selected alone,
    // scroll it into view and raise Click; nothing when it is current.
    void setRow(int row);
    void setCol(int column);

    // The normalised selection rectangle (left <= right, top <= bottom).
    core::GridRect Selection() const;
    // Whether a cell is selected: in the selection and below the header.
    bool isSelected(int column, int row) const;
    // Sets the anchor and the current cell; only repaints.
    void setSelection(QPoint anchor, QPoint current);
    QPoint anchor() const { return anchor_; }

    int TopRow() const { return topRow_; }
    int VisibleRowCount() const;

    // The painter of the cell being drawn; valid only during DrawCell.
    QPainter* Canvas() const { return canvas_; }
    // The rectangle of a cell in viewport coordinates (for the visible
    // part of the grid; the header row is always at the top).
    QRect cellRect(int column, int row) const;

    // A column whose cells the DrawCell handler paints whole: the grid
    // fills their background but draws no text of its own there.
    void setOwnerDrawnColumn(int column) { ownerDrawnColumn_ = column; }

    // The menu shown on a right click (the grid does not own it).
    void setPopupMenu(TPopupMenu* menu) { popupMenu_ = menu; }
    TPopupMenu* popupMenu() const { return popupMenu_; }

  signals:
    void Click();
    void DrawCell(int column, int row, const QRect& rect, int state);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool focusNextPrevChild(bool next) override;
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void inputMethodEvent(QInputMethodEvent* event) override;

  private:
    static constexpr int kRowHeight = 23;
    static constexpr int kLineWidth = 1;

    int contentWidth() const;
    int firstScrollRow() const { return 1; }
    int lastTopRow() const;
    void updateScrollBars();
    void setTopRow(int row);
    void showTopRow(int row);
    void scrollIntoView(QPoint cell);
    // Repaints the rows a change of the selection from `before` touched.
    void updateSelectionRows(const core::GridRect& before);
    // The cell at a viewport point; false outside the cells.
    bool cellAt(QPoint point, QPoint& cell) const;
    int resizeHandleAt(QPoint point) const;
    void moveCurrent(QPoint cell, bool keepAnchor, bool raiseClick);
    QPoint clampCell(QPoint cell) const;
    void drawCell(QPainter& painter, int column, int row, const QRect& rect);

    int columns_ = 0;
    int rows_ = 0;
    core::GridShape shape_;
    std::vector<QString> cells_;
    CellSource source_;
    CellTexts texts_;
    QPoint anchor_{0, 1};
    QPoint current_{0, 1};
    int topRow_ = 1;
    int leftOffset_ = 0;  // horizontal scroll in pixels
    int ownerDrawnColumn_ = -1;
    QPainter* canvas_ = nullptr;
    TPopupMenu* popupMenu_ = nullptr;

    enum class Drag { None, Selecting, Resizing };
    Drag drag_ = Drag::None;
    int resizingColumn_ = -1;
    int resizeStartX_ = 0;
    int resizeStartWidth_ = 0;
};

}  // namespace garbolin::ui
