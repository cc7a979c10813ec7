// SPDX-License-Identifier: GPL-3.0-or-later
#include "TStringGrid.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStaticText>
#include <algorithm>
#include <cstdlib>

#include "Accessibility.h"
#include "GridAccessible.h"
#include "ReadableColours.h"
#include "TPopupMenu.h"
#include "core/GridGeometry.h"

namespace garbolin::ui {

namespace {
const QString kEmpty;
constexpr int kResizeGrip = 3;  // pixels either side of a header line
// More texts than a table of codes shows: a source that makes ever new
// ones cannot make the kept layouts grow without end.
constexpr qsizetype kMostKeptTexts = 4096;
}  // namespace

// A text goes through stages: its first draw stores an empty QStaticText as a mark and uses
// drawText, the second replaces the mark with a laid-out text, and later draws reuse that one.
// Either way the text starts at the top left of the rect.
void CellTexts::draw(QPainter& painter, const QRect& rect, const QString& text) {
    // Characters that drawText turns into spaces or draws by rules of its
    // own are left to it, as are texts that do not fit: it clips those.
    if (text.isEmpty()) {
        // An empty text must go no further: an empty entry in texts_ means "seen once".
        return;
    }
    // A kept text is drawn without the opaque background drawText gives it.
    if (painter.backgroundMode() == Qt::OpaqueMode ||
        std::any_of(text.begin(), text.end(), [](QChar ch) { return !ch.isPrint(); })) {
        // The test goes by UTF-16 unit, so a character stored as a surrogate pair also takes this
        // path.
        painter.drawText(rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
        return;
    }
    // A layout holds for one font only. At the limit all the layouts go at once, not just the
    // oldest, and the texts still in view start again from their first draw.
    if (painter.font() != font_ || texts_.size() >= kMostKeptTexts) {
        texts_.clear();
        font_ = painter.font();
    }
    // Laid out for keeping only when drawn a second time: that costs more
    // than drawText, and many texts show once (a jump across the table).
    auto found = texts_.find(text);
    if (found == texts_.end()) {
        texts_.insert(text, QStaticText());
        painter.drawText(rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
        return;
    }
    if (found->text().isEmpty()) {
        QStaticText laidOut(text);
        laidOut.setTextFormat(Qt::PlainText);
        // The layout is prepared for the painter's scale and rotation. The translation is left at
        // zero, since the same layout is drawn at many places.
        const QTransform device = painter.deviceTransform();
        laidOut.prepare(QTransform(device.m11(), device.m12(), device.m21(), device.m22(), 0, 0),
                        font_);
        *found = laidOut;
    }
    const QSizeF size = found->size();
    // Checked at each draw and not just once: the same text can stand in a wide column and in a
    // narrow one.
    if (size.width() > rect.width() || size.height() > rect.height()) {
        painter.drawText(rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
        return;
    }
    painter.drawStaticText(rect.topLeft(), *found);
}

TStringGrid::TStringGrid(QWidget* parent) : QAbstractScrollArea(parent) {
    installAccessibleInterfaces();
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setFrameShape(QFrame::StyledPanel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Moves without a pressed button must arrive too, or the pointer could not change shape over a
    // header line.
    viewport()->setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    // The paint event covers all it is asked for, which also lets a scroll
    // move the pixels already drawn rather than draw the view anew.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    verticalScrollBar()->setTracking(true);
    shape_.rowHeight = kRowHeight;
    shape_.lineWidth = kLineWidth;
    // Comes last, because the scroll bars it sets are worked out from the row height and line
    // width given above.
    setDimensions(5, 5);
}

void TStringGrid::setDimensions(int columns, int rows) {
    columns_ = std::max(1, columns);
    // Row 0 is the header, so two rows are the fewest that leave a cell for the starting position
    // (0, 1).
    rows_ = std::max(2, rows);
    shape_.widths.assign(static_cast<std::size_t>(columns_), 64);
    shape_.rows = rows_;
    cells_.assign(static_cast<std::size_t>(columns_ * rows_), QString());
    texts_.clear();
    anchor_ = current_ = QPoint(0, 1);
    topRow_ = 1;
    leftOffset_ = 0;
    updateScrollBars();
    viewport()->update();
}

void TStringGrid::setColWidth(int column, int width) {
    if (column < 0 || column >= columns_) {
        return;
    }
    // A resizing drag far to the left asks for a negative width, which becomes 0. The scroll bars
    // follow because the sum of the widths sets the horizontal range.
    shape_.widths[static_cast<std::size_t>(column)] = std::max(0, width);
    updateScrollBars();
    viewport()->update();
}

int TStringGrid::ColWidth(int column) const {
    return shape_.width(column);
}

void TStringGrid::setCell(int column, int row, const QString& text) {
    if (column < 0 || column >= columns_ || row < 0 || row >= rows_) {
        return;
    }
    // Cells are stored row by row: with 5 columns, column 2 of row 3 is at index 3 * 5 + 2 = 17.
    cells_[static_cast<std::size_t>(row * columns_ + column)] = text;
}

QString TStringGrid::Cells(int column, int row) const {
    if (column < 0 || column >= columns_ || row < 0 || row >= rows_) {
        return kEmpty;
    }
    // A source takes the place of the stored texts: setCell still fills those, but they are not
    // read while a source is set.
    if (source_) {
        return source_(column, row);
    }
    return cells_[static_cast<std::size_t>(row * columns_ + column)];
}

// Acts like a choice by the user: the selection shrinks to the new cell, the cell is scrolled into
// view and Click is raised. Setting the row that is already current does nothing, so a Click
// handler may do so without starting another round.
void TStringGrid::setRow(int row) {
    row = std::clamp(row, 1, rows_ - 1);
    if (row != current_.y()) {
        moveCurrent(QPoint(current_.x(), row), false, true);
    }
}

void TStringGrid::setCol(int column) {
    column = std::clamp(column, 0, columns_ - 1);
    if (column != current_.x()) {
        moveCurrent(QPoint(column, current_.y()), false, true);
    }
}

core::GridRect TStringGrid::Selection() const {
    // The anchor stays where the selection began while the current cell moves, so it can lie on
    // either side of it; the corners are put in order here.
    return core::normalized(core::GridRect{anchor_.x(), anchor_.y(), current_.x(), current_.y()});
}

bool TStringGrid::isSelected(int column, int row) const {
    // A header cell never counts as selected, whatever the selection holds.
    return row > 0 && Selection().contains(column, row);
}

void TStringGrid::setSelection(QPoint anchor, QPoint current) {
    // Read before the corners change, so that the rows which lose their highlight are drawn again
    // as well. Unlike moveCurrent, this method neither scrolls nor raises Click.
    const core::GridRect before = Selection();
    anchor_ = clampCell(anchor);
    current_ = clampCell(current);
    updateSelectionRows(before);
    notifySelectionChanged(this);
}

QPoint TStringGrid::clampCell(QPoint cell) const {
    const core::Point clamped = shape_.clamp({cell.x(), cell.y()});
    return QPoint(clamped.x, clamped.y);
}

// The common path of keys, mouse, setRow and setCol. With keepAnchor the selection stretches from
// its anchor to the cell; without it the selection becomes that one cell. The old selection and
// offset are saved first, since the steps below overwrite them.
void TStringGrid::moveCurrent(QPoint cell, bool keepAnchor, bool raiseClick) {
    const core::GridRect before = Selection();
    const int leftOffset = leftOffset_;
    cell = clampCell(cell);
    current_ = cell;
    if (!keepAnchor) {
        anchor_ = cell;
    }
    // Before the rows are marked for repainting, because their place in the viewport depends on
    // topRow_.
    scrollIntoView(cell);
    if (leftOffset_ == leftOffset) {
        updateSelectionRows(before);
    }  // a sideways scroll repaints the whole view
    notifyCurrentCellMoved(this);
    if (raiseClick) {
        // Raised last, so that a handler finds the cell, the selection and the view already up to
        // date.
        emit Click();
    }
}

// Only the rows whose look changed: those of the old and of the new
// selection, which hold the old and the new current cell.
void TStringGrid::updateSelectionRows(const core::GridRect& before) {
    const int step = shape_.step();
    for (const auto& [first, last] : core::repaintedRows(before, Selection())) {
        // The header takes the first step of pixels, so the top row starts at one step. With top
        // row 10, rows 12 to 13 give top = 3 steps and bottom = 5 steps. For rows wholly above the
        // view bottom is not greater than top, and nothing is marked.
        const int top = (std::max(first, topRow_) - topRow_ + 1) * step;
        const int bottom = (std::min(last, topRow_ + VisibleRowCount()) - topRow_ + 2) * step;
        if (bottom > top) {
            viewport()->update(QRect(0, top, viewport()->width(), bottom - top));
        }
    }
}

int TStringGrid::contentWidth() const {
    return shape_.contentWidth();
}

int TStringGrid::VisibleRowCount() const {
    return shape_.visibleRows(viewport()->height());
}

int TStringGrid::lastTopRow() const {
    return shape_.lastTopRow(viewport()->height());
}

void TStringGrid::updateScrollBars() {
    QScrollBar* vertical = verticalScrollBar();
    // The vertical bar counts rows, from 1 because the header does not scroll; the horizontal one
    // counts pixels.
    vertical->setRange(1, lastTopRow());
    vertical->setPageStep(VisibleRowCount());
    vertical->setSingleStep(1);
    vertical->setValue(topRow_);
    QScrollBar* horizontal = horizontalScrollBar();
    horizontal->setRange(0, std::max(0, contentWidth() - viewport()->width()));
    horizontal->setPageStep(viewport()->width());
    horizontal->setSingleStep(8);
    horizontal->setValue(leftOffset_);
}

void TStringGrid::setTopRow(int row) {
    row = std::clamp(row, 1, lastTopRow());
    if (row != topRow_) {
        // Sets topRow_ before the bar moves. The bar's change calls scrollContentsBy, which then
        // finds the row already shown and does nothing more.
        showTopRow(row);
        verticalScrollBar()->setValue(row);
    }
}

// The rows still in view keep their pixels, moved by the toolkit; only the
// rows that come into view are drawn. The header row stays where it is.
void TStringGrid::showTopRow(int row) {
    // Positive when the rows move down: going from top row 10 to 12 gives -2, and the pixels move
    // up by two steps.
    const int moved = topRow_ - row;
    if (moved == 0) {
        return;
    }
    // Must be set before the scroll or update, as the painting they bring about places the rows by
    // it.
    topRow_ = row;
    const int step = shape_.step();
    const QRect rowsArea(0, step, viewport()->width(), viewport()->height() - step);
    // A jump by the height of the rows area or more leaves no drawn row to keep, so the whole view
    // is painted.
    if (std::abs(moved) * step < rowsArea.height()) {
        viewport()->scroll(0, moved * step, rowsArea);
    } else {
        viewport()->update();
    }
    notifyViewScrolled(this);
}

void TStringGrid::scrollIntoView(QPoint cell) {
    // The two directions take opposite routes. The row goes to setTopRow, which moves the view and
    // then the bar; the offset goes to the bar, whose change sets leftOffset_ through
    // scrollContentsBy. That happens at once, so moveCurrent can compare the offsets straight
    // after.
    setTopRow(shape_.topRowShowing(cell.y(), topRow_, viewport()->height()));
    const int offset = shape_.offsetShowing(cell.x(), leftOffset_, viewport()->width());
    if (offset != leftOffset_) {
        horizontalScrollBar()->setValue(offset);
    }
}

// The distances are not used: the new position is read from the bars themselves, and each
// direction acts only if its value differs from the one kept.
void TStringGrid::scrollContentsBy(int /*dx*/, int /*dy*/) {
    if (horizontalScrollBar()->value() != leftOffset_) {
        leftOffset_ = horizontalScrollBar()->value();
        viewport()->update();
    }
    showTopRow(std::clamp(verticalScrollBar()->value(), 1, lastTopRow()));
}

void TStringGrid::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // A taller view can lower the last top row. Clamping first lets the bars take a value that
    // lies within their new range.
    topRow_ = std::clamp(topRow_, 1, lastTopRow());
    updateScrollBars();
}

QRect TStringGrid::cellRect(int column, int row) const {
    const core::Rect rect = shape_.cellRect(column, row, topRow_, leftOffset_);
    return QRect(rect.left, rect.top, rect.width, rect.height);
}

// Writes to cell only when the point hits one, so callers must look at the result first.
bool TStringGrid::cellAt(QPoint point, QPoint& cell) const {
    const auto found = shape_.cellAt({point.x(), point.y()}, topRow_, leftOffset_);
    if (found) {
        cell = QPoint(found->x, found->y);
    }
    return found.has_value();
}

int TStringGrid::resizeHandleAt(QPoint point) const {
    return shape_.resizeHandleAt({point.x(), point.y()}, leftOffset_, kResizeGrip);
}

void TStringGrid::drawCell(QPainter& painter, int column, int row, const QRect& rect) {
    const bool fixed = row == 0;
    const bool selected = isSelected(column, row);
    const bool focused = !fixed && hasFocus() && QPoint(column, row) == current_;
    const QPalette& pal = palette();

    // Each cell starts from the grid's own font, so nothing set by the
    // draw-cell handler carries over to the next cell.
    painter.setFont(font());
    painter.setBackgroundMode(Qt::TransparentMode);
    // Keeps a long text, and what the handler draws, from running into the next cell.
    painter.setClipRect(rect);
    QColor background = fixed      ? pal.color(QPalette::Active, QPalette::ToolTipBase)
                        : selected ? pal.color(QPalette::Active, QPalette::Highlight)
                                   : pal.color(QPalette::Active, QPalette::Base);
    const QColor foreground = readableTextColour(
        selected ? pal.color(QPalette::Active, QPalette::HighlightedText) : QColor(Qt::black),
        background);
    // Brush, background and pen are also meant to be found by the DrawCell handler, which starts
    // with this cell's colours.
    painter.setBrush(background);
    painter.setBackground(background);
    painter.fillRect(rect, background);
    painter.setPen(foreground);
    // The owner-drawn column still gets its header text; its other cells get the background only,
    // and their content is left to the handler.
    if (fixed || column != ownerDrawnColumn_) {
        texts_.draw(painter, rect.adjusted(2, 2, 0, 0), Cells(column, row));
    }

    int state = 0;
    if (selected) {
        state |= gdSelected;
    }
    if (focused) {
        state |= gdFocused;
    }
    if (fixed) {
        state |= gdFixed;
    }
    // Set only while the signal runs. A handler must draw before it returns and must not keep the
    // painter.
    canvas_ = &painter;
    emit DrawCell(column, row, rect, state);
    canvas_ = nullptr;

    if (fixed) {
        // Set again, since the handler may have changed the clip.
        painter.setClipRect(rect);
        painter.setPen(pal.color(QPalette::Light));
        painter.drawLine(rect.topLeft(), rect.topRight());
        painter.drawLine(rect.topLeft(), rect.bottomLeft());
        // The dark lines come second and so take the bottom left and top right corners.
        painter.setPen(pal.color(QPalette::Dark));
        painter.drawLine(rect.bottomLeft(), rect.bottomRight());
        painter.drawLine(rect.topRight(), rect.bottomRight());
    } else if (focused) {
        painter.setClipRect(rect);
        // Two pixels wide, so that the dotted mark stands out enough.
        QPen pen(pal.color(QPalette::Active, QPalette::HighlightedText));
        pen.setStyle(Qt::DotLine);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        // An outline reaches one pixel beyond the width given to drawRect. For a cell 64 wide the
        // first covers x = 0 to 63 with width 63, and the second x = 1 to 62 with width 61.
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
        painter.drawRect(rect.adjusted(1, 1, -2, -2));
    }
    // The lines between cells lie outside this rect, so paintEvent could not draw them with the
    // clip still on.
    painter.setClipping(false);
}

void TStringGrid::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    const QRect area = viewport()->rect();
    const QRect asked = event->rect();
    // Shows to the right of the last column and below the last row, where no cell is drawn. The
    // viewport is marked opaque, so nothing else clears those places.
    painter.fillRect(asked, palette().color(QPalette::Active, QPalette::Window));
    const int step = kRowHeight + kLineWidth;
    // Only the rows the repaint asks for.
    const int firstRow = std::max(topRow_, topRow_ + asked.top() / step - 1);
    // The header's step accounts for the -1: with top row 10, a repaint that begins three steps
    // down starts at row 12. The end is the nearest of the last row, the bottom of the view and
    // the bottom of the asked area.
    const int lastRow =
        std::min({rows_ - 1, topRow_ + area.height() / step, topRow_ + asked.bottom() / step - 1});
    const QColor lineColour = palette().color(QPalette::Active, QPalette::Mid);

    auto paintRow = [&](int row) {
        for (int c = 0; c < columns_; ++c) {
            const QRect rect = cellRect(c, row);
            // Only the cells in view that the repaint asks for, with their
            // lines.
            if (rect.right() + kLineWidth < 0 || rect.left() > area.right() ||
                !rect.adjusted(0, 0, kLineWidth, kLineWidth).intersects(asked)) {
                continue;
            }
            drawCell(painter, c, row, rect);
            // A full step tall, so it also fills the corner where it meets the line below the row.
            painter.fillRect(QRect(rect.right() + 1, rect.top(), kLineWidth, step), lineColour);
        }
        const QRect first = cellRect(0, row);
        painter.fillRect(QRect(first.left(), first.bottom() + 1, contentWidth(), kLineWidth),
                         lineColour);
    };
    // The header keeps its place whatever the top row is, so it is drawn only when the repaint
    // touches the first step of pixels.
    if (asked.top() < step) {
        paintRow(0);
    }
    for (int row = firstRow; row <= lastRow; ++row) {
        paintRow(row);
    }
}

void TStringGrid::mousePressEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    // Tried before the cells, because the grip reaches a few pixels into the columns beside a
    // line.
    const int handle = resizeHandleAt(point);
    if (handle >= 0) {
        drag_ = Drag::Resizing;
        resizingColumn_ = handle;
        resizeStartX_ = point.x();
        resizeStartWidth_ = ColWidth(handle);
        return;
    }
    QPoint cell;
    if (cellAt(point, cell) && cell.y() >= 1) {
        drag_ = Drag::Selecting;
        // Shift stretches the selection from its anchor. Click is held back until the button is
        // released, however many cells the drag passes.
        moveCurrent(cell, event->modifiers() & Qt::ShiftModifier, false);
    }
}

void TStringGrid::mouseMoveEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    switch (drag_) {
        case Drag::Resizing:
            // Reckoned from the start of the drag, so rounding or lost moves do not add up: a
            // column 64 wide gripped at x = 100 is 94 wide with the pointer at x = 130.
            setColWidth(resizingColumn_, resizeStartWidth_ + point.x() - resizeStartX_);
            return;
        case Drag::Selecting: {
            const int step = kRowHeight + kLineWidth;
            QPoint cell = current_;
            QPoint found;
            if (point.y() < step) {
                cell.setY(topRow_ - 1);  // above the rows in view: scroll up
            } else if (point.y() >= viewport()->height()) {
                // The first row past the visible ones; moveCurrent scrolls it into view, so the
                // view follows the drag.
                cell.setY(topRow_ + VisibleRowCount());
            } else if (cellAt(point, found)) {
                cell.setY(found.y());
            }
            // The height is held below the header, so that a pointer on or above the header still
            // finds its column.
            if (cellAt(QPoint(point.x(), std::max(point.y(), step)), found)) {
                cell.setX(found.x());
            } else if (point.x() < 0) {
                cell.setX(0);
            } else if (point.x() >= viewport()->width()) {
                cell.setX(columns_ - 1);
            }
            cell = clampCell(cell);
            // Most moves stay within one cell; they must not repaint or notify again.
            if (cell != current_) {
                moveCurrent(cell, true, false);
            }
            return;
        }
        case Drag::None:
            if (resizeHandleAt(point) >= 0) {
                viewport()->setCursor(Qt::SplitHCursor);
            } else {
                viewport()->unsetCursor();
            }
            return;
    }
}

void TStringGrid::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mouseReleaseEvent(event);
        return;
    }
    const Drag ended = drag_;
    // The drag ends before Click is raised, so mouse moves that arrive while a handler runs do not
    // stretch the selection.
    drag_ = Drag::None;
    if (ended == Drag::Selecting) {
        emit Click();
    }
}

void TStringGrid::contextMenuEvent(QContextMenuEvent* event) {
    if (popupMenu_ != nullptr) {
        popupMenu_->popupAt(event->globalPos(),
                            event->reason() == QContextMenuEvent::Keyboard
                                ? TPopupMenu::OpenedBy::Keyboard
                                : TPopupMenu::OpenedBy::Mouse,
                            this);
    }
    // Accepted with or without a menu, so that the parent does not get the request as well.
    event->accept();
}

void TStringGrid::keyPressEvent(QKeyEvent* event) {
    static constexpr struct {
        int key;
        core::GridKey gridKey;
    } kKeys[] = {
        {Qt::Key_Up, core::GridKey::Up},         {Qt::Key_Down, core::GridKey::Down},
        {Qt::Key_Left, core::GridKey::Left},     {Qt::Key_Right, core::GridKey::Right},
        {Qt::Key_PageUp, core::GridKey::PageUp}, {Qt::Key_PageDown, core::GridKey::PageDown},
        {Qt::Key_Home, core::GridKey::Home},     {Qt::Key_End, core::GridKey::End},
        {Qt::Key_Tab, core::GridKey::Tab},       {Qt::Key_Backtab, core::GridKey::Backtab},
    };
    const auto known = std::find_if(std::begin(kKeys), std::end(kKeys),
                                    [&](const auto& entry) { return entry.key == event->key(); });
    if (known == std::end(kKeys)) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    // A known key is taken even when the cell cannot move, for example at an edge, and does not
    // pass on to the parent.
    event->accept();
    const core::GridMove move = core::navigate(
        shape_, known->gridKey, event->modifiers() & Qt::ShiftModifier,
        event->modifiers() & Qt::ControlModifier, {current_.x(), current_.y()}, VisibleRowCount());
    const QPoint target(move.target.x, move.target.y);
    // No move means no Click either. Whether the anchor stays is decided by navigate, from the key
    // and its modifiers.
    if (target != current_) {
        moveCurrent(target, move.keepAnchor, true);
    }
}

bool TStringGrid::focusNextPrevChild(bool /*next*/) {
    return false;  // Tab and Shift+Tab move between cells
}

bool TStringGrid::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Caught here because the base class would first try Tab as a move of the focus.
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            keyPressEvent(key);
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

// The focus shows on the current cell alone (every colour is the active
// one, whether or not the window is): only that cell is drawn again.
// The focus shows on the current cell alone (every colour is the active
// one, whether or not the window is): only that cell is drawn again.
void TStringGrid::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update(cellRect(current_.x(), current_.y()));
    notifyFocusArrived(this);
}

void TStringGrid::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update(cellRect(current_.x(), current_.y()));
}

QVariant TStringGrid::inputMethodQuery(Qt::InputMethodQuery query) const {
    if (query == Qt::ImEnabled) {
        return true;  // lets the system's compose step deliver composed characters
    }
    if (query == Qt::ImCursorRectangle) {  // in the grid's own coordinates
        // cellRect counts from the viewport, which lies inside the frame, so the viewport's
        // position is added.
        return cellRect(current_.x(), current_.y()).translated(viewport()->pos());
    }
    return QAbstractScrollArea::inputMethodQuery(query);
}

void TStringGrid::inputMethodEvent(QInputMethodEvent* event) {
    event->accept();  // the window's key preview takes the committed text
}

}  // namespace garbolin::ui
