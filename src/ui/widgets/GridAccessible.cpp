// SPDX-License-Identifier: GPL-3.0-or-later
#include "GridAccessible.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <algorithm>
#include <map>
#include <utility>

#include "TPopupMenu.h"
#include "TStringGrid.h"

namespace garbolin::ui {

namespace {

// Keeps what a grid's cells say to screen readers, as a child of the grid.
class CellSpeechHolder : public QObject {
  public:
    // Passing the grid as the parent ties the holder's lifetime to it; the object name is what
    // of() searches for.
    CellSpeechHolder(TStringGrid& grid, CellSpeech speech)
        : QObject(&grid), speech_(std::move(speech)) {
        setObjectName(name());
    }
    static QString name() { return QStringLiteral("cellSpeech"); }
    // The class has no Q_OBJECT macro, so findChild cannot search for its type. The lookup goes by
    // name instead, and the dynamic cast gives null if the child found is of another class.
    static CellSpeechHolder* of(const TStringGrid& grid) {
        return dynamic_cast<CellSpeechHolder*>(
            grid.findChild<QObject*>(name(), Qt::FindDirectChildrenOnly));
    }
    const CellSpeech& speech() const { return speech_; }
    void set(CellSpeech speech) { speech_ = std::move(speech); }

  private:
    CellSpeech speech_;
};

// Null when no speech was set for the grid. The pointer leads into the holder, so use it at once
// rather than keeping it.
const CellSpeech* cellSpeechOf(const TStringGrid& grid) {
    const CellSpeechHolder* holder = CellSpeechHolder::of(grid);
    return holder != nullptr ? &holder->speech() : nullptr;
}

// Calling an empty std::function would throw, so an unset one gives an empty string, which text()
// takes as nothing to say for a name.
QString spoken(const std::function<QString(int, int)>& say, int column, int row) {
    return say ? say(column, row) : QString();
}

// The rows in view below the header: from the top row to the last one
// showing, even in part.
int lastRowInView(const TStringGrid& grid) {
    // With 257 rows, top row 5 and 10 visible rows this gives 15, the row after the ten from 5 to
    // 14. With top row 250 the sum is 260, and the minimum holds it to 256, the last row.
    return std::min(grid.RowCount() - 1, grid.TopRow() + grid.VisibleRowCount());
}

// One cell of the grid: a header cell (row 0) or a cell of a row below it.
class GridCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
  public:
    // A cell stores its position and no content: text, state and rectangle are read from the grid
    // at each query, so a kept cell does not go stale when the text changes.
    GridCell(TStringGrid* grid, int column, int row) : grid_(grid), column_(column), row_(row) {}

    bool isValid() const override {
        // The pointer turns null when the grid is destroyed, while the bounds catch a grid that
        // has shrunk since the cell was made.
        return grid_ != nullptr && column_ < grid_->ColCount() && row_ < grid_->RowCount();
    }
    // No QObject stands behind a cell, so events about it are sent for the grid with the cell's
    // child index.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return grid_ ? grid_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        // The toolkit keeps one interface per object, so this gives the same table pointer each
        // time; GridTable::indexOfChild() compares against it.
        return QAccessible::queryAccessibleInterface(grid_);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override {
        if (!isValid()) {
            return QString();
        }
        const CellSpeech* speech = row_ > 0 ? cellSpeechOf(*grid_) : nullptr;
        switch (t) {
            case QAccessible::Name: {
                const QString name =
                    speech != nullptr ? spoken(speech->name, column_, row_) : QString();
                return name.isEmpty() ? grid_->Cells(column_, row_) : name;
            }
            case QAccessible::Value:
                return grid_->Cells(column_, row_);
            case QAccessible::Description: {
                if (speech == nullptr) {
                    return QString();
                }
                const QString described = spoken(speech->description, column_, row_);
                const bool current = grid_->Row() == row_ && grid_->Col() == column_;
                const QString extent =
                    current && speech->extent ? speech->extent(grid_->Selection()) : QString();
                if (extent.isEmpty() || described.isEmpty()) {
                    return described + extent;
                }
                return described + QStringLiteral(". ") + extent;
            }
            default:
                return QString();
        }
    }
    void setText(QAccessible::Text, const QString&) override {}  // cells are never edited

    QRect rect() const override {
        if (!isValid()) {
            return QRect();
        }
        const QRect cell = grid_->cellRect(column_, row_);
        // cellRect() is relative to the viewport, but accessibility rectangles are in screen
        // coordinates.
        return QRect(grid_->viewport()->mapToGlobal(cell.topLeft()), cell.size());
    }
    QAccessible::Role role() const override {
        return row_ == 0 ? QAccessible::ColumnHeader : QAccessible::Cell;
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        // Header cells take neither selection nor focus, so they keep the default state.
        if (row_ == 0) {
            return state;
        }
        state.selectable = true;
        state.focusable = true;
        state.selected = isSelected();
        state.focused = grid_->hasFocus() && grid_->Row() == row_ && grid_->Col() == column_;
        const QRect inView = grid_->cellRect(column_, row_);
        // The rectangle catches columns scrolled out sideways and the row tests catch rows outside
        // the view: with top row 5 and 10 visible rows, rows 5 to 14 pass.
        state.offscreen = !grid_->viewport()->rect().intersects(inView) || row_ < grid_->TopRow() ||
                          row_ >= grid_->TopRow() + grid_->VisibleRowCount();
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        // The cast matters because the result travels as a void pointer: the table cell base lies
        // at another address than the object's first base.
        return type == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    // The table's rows are the grid's rows below the header.
    bool isSelected() const override {
        return grid_ != nullptr && grid_->isSelected(column_, row_);
    }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    int columnIndex() const override { return column_; }
    // Grid row 1 is table row 0, and a header cell gives -1. Code that goes back to grid rows has
    // to add the 1 again.
    int rowIndex() const override { return row_ - 1; }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    QAccessibleInterface* table() const override { return parent(); }

  private:
    QPointer<TStringGrid> grid_;
    int column_;
    int row_;
};

// The grid as a table: its children are the header cells and then the
// cells of every row, row by row, those out of view offscreen. Cells are
// made when first asked for and kept.
class GridTable : public QAccessibleWidget, public QAccessibleTableInterface {
  public:
    explicit GridTable(TStringGrid* grid) : QAccessibleWidget(grid, QAccessible::Table) {}
    ~GridTable() override {
        // The map holds ids, not pointers, so the cells have to be deleted through the registry.
        for (const auto& [index, id] : cells_) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }

    TStringGrid* grid() const { return static_cast<TStringGrid*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface) {
            return static_cast<QAccessibleTableInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    // Every cell is a child, the header's first, at a place of its own that
    // no scroll changes: what a screen reader has learnt of a cell stays
    // true, and a row scrolled back into view is read from the same cells.
    // The menu opened from the grid, while it is open, comes after the
    // cells: a screen reader sees the menu inside the table.
    int childCount() const override { return cellCount() + (openMenu() != nullptr ? 1 : 0); }
    int cellCount() const { return grid()->ColCount() * grid()->RowCount(); }
    TPopupMenu* openMenu() const {
        TPopupMenu* menu = grid()->popupMenu();
        return menu != nullptr && menu->isVisible() && menu->openedFrom() == grid() ? menu
                                                                                    : nullptr;
    }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) {
            return nullptr;
        }
        if (index == cellCount()) {
            return QAccessible::queryAccessibleInterface(openMenu());
        }
        return gridCell(index % grid()->ColCount(), index / grid()->ColCount());
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr || child->parent() != this) {
            return -1;
        }
        if (child->object() != nullptr && child->object() == openMenu()) {
            return cellCount();
        }
        auto* cell = const_cast<QAccessibleInterface*>(child)->tableCellInterface();
        if (cell == nullptr) {
            return -1;
        }
        return childIndex(cell->columnIndex(),
                          child->role() == QAccessible::ColumnHeader ? 0 : cell->rowIndex() + 1);
    }
    int childIndex(int column, int row) const { return row * grid()->ColCount() + column; }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint point = grid()->viewport()->mapFromGlobal(QPoint(x, y));
        const int last = lastRowInView(*grid());
        for (int row = grid()->TopRow() - 1; row <= last; ++row) {
            const int shown = row < grid()->TopRow() ? 0 : row;  // the header first
            for (int c = 0; c < grid()->ColCount(); ++c) {
                if (grid()->cellRect(c, shown).contains(point)) {
                    return gridCell(c, shown);
                }
            }
        }
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        if (!grid()->hasFocus()) {
            return nullptr;
        }
        return gridCell(grid()->Col(), grid()->Row());
    }

    // The table's rows are the grid's rows below the header.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) {
            return nullptr;
        }
        // Table rows start below the header, so table row 0 is grid row 1.
        return gridCell(column, row + 1);
    }
    int columnCount() const override { return grid()->ColCount(); }
    int rowCount() const override { return grid()->RowCount() - 1; }
    QString columnDescription(int column) const override { return grid()->Cells(column, 0); }
    QString rowDescription(int) const override { return QString(); }

    int selectedCellCount() const override {
        const core::GridRect s = grid()->Selection();
        // Both ends of the selection are inclusive: columns 0 to 2 and rows 4 to 5 make 3 * 2 = 6
        // cells.
        return (s.right - s.left + 1) * (s.bottom - s.top + 1);
    }
    QList<QAccessibleInterface*> selectedCells() const override {
        QList<QAccessibleInterface*> cells;
        const core::GridRect s = grid()->Selection();
        for (int row = s.top; row <= s.bottom; ++row) {
            for (int c = s.left; c <= s.right; ++c) {
                cells.append(gridCell(c, row));
            }
        }
        return cells;
    }
    // A row counts as selected when the selection spans all its columns.
    int selectedRowCount() const override { return static_cast<int>(selectedRows().size()); }
    QList<int> selectedRows() const override {
        QList<int> rows;
        const core::GridRect s = grid()->Selection();
        if (s.left == 0 && s.right == grid()->ColCount() - 1) {
            for (int row = s.top; row <= s.bottom; ++row) {
                // The selection is in grid rows and the result in table rows, so grid rows 4 to 5
                // come out as 3 and 4.
                rows.append(row - 1);
            }
        }
        return rows;
    }
    int selectedColumnCount() const override { return static_cast<int>(selectedColumns().size()); }
    QList<int> selectedColumns() const override {
        QList<int> columns;
        const core::GridRect s = grid()->Selection();
        // A full column runs from row 1, as the header is not part of the selection. Column
        // numbers are the same in grid and table, so they need no shift.
        if (s.top == 1 && s.bottom == grid()->RowCount() - 1) {
            for (int c = s.left; c <= s.right; ++c) {
                columns.append(c);
            }
        }
        return columns;
    }
    bool isRowSelected(int row) const override { return selectedRows().contains(row); }
    bool isColumnSelected(int column) const override { return selectedColumns().contains(column); }
    // Selecting from a screen reader selects the whole row or column.
    bool selectRow(int row) override {
        if (row < 0 || row >= rowCount()) {
            return false;
        }
        // The points hold the column as x and the grid row as y.
        grid()->setSelection(QPoint(0, row + 1), QPoint(grid()->ColCount() - 1, row + 1));
        return true;
    }
    bool selectColumn(int column) override {
        if (column < 0 || column >= columnCount()) {
            return false;
        }
        grid()->setSelection(QPoint(column, 1), QPoint(column, grid()->RowCount() - 1));
        return true;
    }
    bool unselectRow(int) override { return false; }  // the selection is never empty
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

    QAccessibleInterface* gridCell(int column, int row) const {
        // The key counts from grid row 0 and so does not move with scrolling, unlike a child
        // index: with 3 columns, column 1 of row 6 is 19 here. It depends on the column count, so
        // the keys hold while that count stays the same.
        const int index = row * grid()->ColCount() + column;
        auto found = cells_.find(index);
        if (found == cells_.end()) {
            // The registry owns the cell; the table deletes it when it goes.
            auto* cell = new GridCell(grid(), column, row);
            found = cells_.emplace(index, QAccessible::registerAccessibleInterface(cell)).first;
        }
        return QAccessible::accessibleInterface(found->second);
    }

    // Tells of the cells a screen reader has asked about whose showing
    // changed with a scroll: it keeps what it learnt of a cell's state until
    // told otherwise, and would take a row back in view for one out of it.
    void tellShowingChanged() {
        for (const auto& [index, id] : cells_) {
            QAccessibleInterface* cell = QAccessible::accessibleInterface(id);
            if (cell == nullptr || cell->role() == QAccessible::ColumnHeader) {
                continue;
            }
            const bool showing = !cell->state().offscreen;
            auto told = toldShowing_.find(index);
            if (told == toldShowing_.end()) {
                toldShowing_.emplace(index, showing);  // read as it is when made
                continue;
            }
            if (told->second != showing) {
                told->second = showing;
                QAccessibleEvent event(grid(),
                                       showing ? QAccessible::ObjectShow : QAccessible::ObjectHide);
                event.setChild(index);
                QAccessible::updateAccessibility(&event);
            }
        }
    }

    // Tells a screen reader of a new extent of the selection through the
    // current cell's description, which ends with it; a current cell that
    // moved is read anew, description and all, without being told.
    void tellExtent(bool currentMoved) {
        const CellSpeech* speech = cellSpeechOf(*grid());
        const QString extent =
            speech != nullptr && speech->extent ? speech->extent(grid()->Selection()) : QString();
        if (extent == toldExtent_) {
            return;
        }
        toldExtent_ = extent;
        if (!currentMoved && grid()->hasFocus()) {
            QAccessibleEvent changed(grid(), QAccessible::DescriptionChanged);
            changed.setChild(childIndex(grid()->Col(), grid()->Row()));
            QAccessible::updateAccessibility(&changed);
        }
    }

  private:
    mutable std::map<int, QAccessible::Id> cells_;
    std::map<int, bool> toldShowing_;
    QString toldExtent_;
};

GridTable* tableOf(TStringGrid* grid) {
    // The cast is unchecked, so it relies on the grid's registered interface being the one made by
    // newGridAccessible().
    return static_cast<GridTable*>(QAccessible::queryAccessibleInterface(grid));
}

QList<QAccessibleInterface*> GridCell::columnHeaderCells() const {
    if (row_ == 0 || grid_ == nullptr) {
        return {};
    }
    return {tableOf(grid_)->gridCell(column_, 0)};
}

void tellCurrentCellFocused(TStringGrid* grid) {
    QAccessibleEvent focus(grid, QAccessible::Focus);
    focus.setChild(tableOf(grid)->childIndex(grid->Col(), grid->Row()));
    QAccessible::updateAccessibility(&focus);
}

void tellSelection(TStringGrid* grid, bool currentMoved) {
    const core::GridRect s = grid->Selection();
    const bool single = s.left == s.right && s.top == s.bottom;
    QAccessibleEvent selection(grid,
                               single ? QAccessible::Selection : QAccessible::SelectionWithin);
    if (single) {
        selection.setChild(tableOf(grid)->childIndex(s.left, s.top));
    }
    QAccessible::updateAccessibility(&selection);
    tableOf(grid)->tellExtent(currentMoved);
}

}  // namespace

void setCellSpeech(TStringGrid& grid, CellSpeech speech) {
    // Replacing the speech in place keeps a single holder per grid, so the lookup by name stays
    // unambiguous.
    if (CellSpeechHolder* holder = CellSpeechHolder::of(grid)) {
        holder->set(std::move(speech));
        return;
    }
    new CellSpeechHolder(grid, std::move(speech));  // the grid owns it
}

QAccessibleInterface* newGridAccessible(TStringGrid* grid) {
    return new GridTable(grid);
}

void notifyCurrentCellMoved(TStringGrid* grid) {
    if (!QAccessible::isActive()) {
        return;  // no screen reader listens
    }
    if (grid->hasFocus()) {
        tellCurrentCellFocused(grid);
    }
    tellSelection(grid, true);
}

void notifySelectionChanged(TStringGrid* grid) {
    if (QAccessible::isActive()) {
        tellSelection(grid, false);
    }
}
void notifyViewScrolled(TStringGrid* grid) {
    if (QAccessible::isActive()) {
        tableOf(grid)->tellShowingChanged();
    }
}

void notifyFocusArrived(TStringGrid* grid) {
    if (!QAccessible::isActive()) {
        return;
    }
    // The toolkit tells of the grid's focus after its focus-in event: the
    // cell comes after that.
    const QPointer<TStringGrid> alive = grid;
    // With the grid as context, Qt drops the queued call if the grid is destroyed first.
    QMetaObject::invokeMethod(
        grid,
        [alive] {
            // The focus may have moved on while the call waited in the queue; telling of the cell
            // then would draw the reader back to the grid.
            if (alive != nullptr && alive->hasFocus()) {
                tellCurrentCellFocused(alive);
            }
        },
        Qt::QueuedConnection);
}

}  // namespace garbolin::ui
