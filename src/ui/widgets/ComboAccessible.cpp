// SPDX-License-Identifier: GPL-3.0-or-later
#include "ComboAccessible.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>

namespace garbolin::ui {

namespace {

// Answers from the combo's present state at each call and keeps no copy, so nothing here needs
// updating when the entry changes or the list drops. What it doesn't answer itself goes on to
// QAccessibleWidget.
class ComboAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit ComboAccessible(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

    QComboBox* combo() const { return static_cast<QComboBox*>(widget()); }
    // The dropped list is made when first dropped: asking for it here
    // would make it.
    QAbstractItemView* list() const { return combo()->findChild<QAbstractItemView*>(); }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            // The cast matters: the text interface is the second base, at another address than the
            // object's start, and a void pointer can't be adjusted afterwards.
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    // Goes from 0 to 1 once the list has been made, and stays there while the list is merely
    // hidden.
    int childCount() const override { return list() != nullptr ? 1 : 0; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 && list() != nullptr ? QAccessible::queryAccessibleInterface(list())
                                               : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // Compared by the widget behind the interface, so it doesn't depend on which interface
        // object is passed in.
        return child != nullptr && list() != nullptr && child->object() == list() ? 0 : -1;
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name || t == QAccessible::Value) {
            return combo()->currentText();
        }
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        // A list not yet made counts as collapsed, just like a hidden one.
        state.expanded = list() != nullptr && list()->isVisible();
        state.collapsed = !state.expanded;
        return state;
    }
    QStringList actionNames() const override {
        return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == showMenuAction()) {
            combo()->showPopup();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

    // The current entry as a text that is never edited or selected.
    QString text(int startOffset, int endOffset) const override {
        // The end offset is exclusive: offsets 2 and 5 in "Arial" take 3 characters, "ial".
        return combo()->currentText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(combo()->currentText().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // Reports the whole text as a single run without attributes, whatever offset is asked about.
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }
};

}  // namespace

QAccessibleInterface* newComboAccessible(QComboBox* combo) {
    // Handed through the factory to QAccessible, which keeps and deletes it; callers must not.
    return new ComboAccessible(combo);
}

}  // namespace garbolin::ui
