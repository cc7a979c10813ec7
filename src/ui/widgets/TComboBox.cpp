// SPDX-License-Identifier: GPL-3.0-or-later
#include "TComboBox.h"

#include <QAbstractItemView>
#include <QContextMenuEvent>
#include <QPainter>
#include <QStandardItemModel>
#include <QStylePainter>
#include <QStyledItemDelegate>

#include "Accessibility.h"
#include "FocusRing.h"
#include "ReadableColours.h"

namespace garbolin::ui {

namespace {

constexpr int kTagRole = Qt::UserRole + 1;

// Hands the drawing of the dropped list's entries to the combo box's owner.
class OwnerDrawDelegate : public QStyledItemDelegate {
  public:
    explicit OwnerDrawDelegate(TComboBox* combo) : QStyledItemDelegate(combo), combo_(combo) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        int state = 0;
        if (option.state & QStyle::State_Selected) {
            state |= odSelected;
        }
        if (option.state & QStyle::State_HasFocus) {
            state |= odFocus;
        }
        painter->save();
        combo_->drawEntry(*painter, index.row(), option.rect, state);
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(TComboBox::kItemHeight);
        return size;
    }

  private:
    TComboBox* combo_;
};

}  // namespace

TComboBox::TComboBox(QWidget* parent) : QComboBox(parent) {
    installAccessibleInterfaces();
    setEditable(false);
    connect(this, &QComboBox::activated, this, [this](int) { emit Click(); });
}

// The dropped list (its view, frame and scroll bars) is made when it is
// first dropped, not with the window.
void TComboBox::showPopup() {
    prepareList();
    QComboBox::showPopup();
}

void TComboBox::prepareList() {
    if (listPrepared_) {
        return;
    }
    listPrepared_ = true;
    setItemDelegate(new OwnerDrawDelegate(this));
    view()->setTextElideMode(Qt::ElideNone);
}

void TComboBox::changeEvent(QEvent* event) {
    // The toolkit hands a new font on to the dropped list, making the list
    // to do so; a list not yet made takes the box's font when it is made.
    if (event->type() == QEvent::FontChange && findChild<QAbstractItemView*>() == nullptr) {
        QWidget::changeEvent(event);
        return;
    }
    QComboBox::changeEvent(event);
}

std::vector<core::FontEntry> TComboBox::entries() const {
    std::vector<core::FontEntry> list;
    list.reserve(static_cast<std::size_t>(count()));
    for (int i = 0; i < count(); ++i) {
        list.push_back(core::FontEntry{itemText(i).toStdString(), itemTag(i)});
    }
    return list;
}

// The entries go into the list in one insertion, which the combo box and
// its dropped list answer once rather than once an entry (a system may have
// thousands of families). The items are those addItem makes.
void TComboBox::setEntries(const std::vector<core::FontEntry>& entries, int selectedIndex) {
    const QSignalBlocker blocker(this);
    clear();
    QList<QStandardItem*> rows;
    rows.reserve(static_cast<qsizetype>(entries.size()));
    for (const core::FontEntry& entry : entries) {
        auto* item = new QStandardItem(QString::fromStdString(entry.name));
        item->setData(entry.tag, Qt::UserRole);
        item->setData(entry.tag, kTagRole);
        rows.append(item);
    }
    qobject_cast<QStandardItemModel*>(model())->invisibleRootItem()->appendRows(rows);
    setCurrentIndex(selectedIndex);
}

int TComboBox::itemTag(int index) const {
    return itemData(index, kTagRole).toInt();
}

void TComboBox::setItemIndex(int index) {
    const QSignalBlocker blocker(this);
    setCurrentIndex(index);
}

QString TComboBox::Text() const {
    return currentIndex() < 0 ? QString() : currentText();
}

void TComboBox::drawEntry(QPainter& painter, int index, const QRect& rect, int state) {
    const bool selected = state & odSelected;
    const QColor background = selected ? palette().color(QPalette::Active, QPalette::Highlight)
                                       : palette().color(QPalette::Active, QPalette::Base);
    const QColor text =
        readableTextColour(selected ? palette().color(QPalette::Active, QPalette::HighlightedText)
                                    : palette().color(QPalette::Active, QPalette::WindowText),
                           background);
    painter.setFont(font());
    painter.setBrush(background);
    painter.setBackground(background);
    painter.setPen(text);
    painter.setClipRect(rect);
    canvas_ = &painter;
    emit DrawItem(index, rect, state);
    canvas_ = nullptr;
    if (state & odFocus) {
        QPen pen(text);
        pen.setStyle(Qt::DotLine);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
    }
    painter.setClipping(false);
}

void TComboBox::paintEvent(QPaintEvent* /*event*/) {
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText.clear();
    option.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    const int index = currentIndex();
    if (index < 0) {
        painter.fillRect(field, palette().color(QPalette::Base));
    } else {
        drawField(painter, index, field);
    }
    painter.end();
    // The highlighted field alone may not stand out from the list's
    // background in a dark palette.
    paintFocusRing(*this, palette().color(QPalette::Active, QPalette::ButtonText));
}

void TComboBox::drawField(QPainter& painter, int index, const QRect& field) {
    int state = odComboBoxEdit;
    if (hasFocus()) {
        state |= odSelected | odFocus;
    }
    drawEntry(painter, index, field, state);
}

void TComboBox::contextMenuEvent(QContextMenuEvent* event) {
    emit ContextPopup(event->pos());
    event->accept();
}

}  // namespace garbolin::ui
