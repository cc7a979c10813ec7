// SPDX-License-Identifier: GPL-3.0-or-later
#include "TPopupMenu.h"

#include <QAccessible>
#include <QActionEvent>
#include <QTimer>

#include "Accessibility.h"

namespace garbolin::ui {

namespace {

// A screen reader passes over a focus that another follows at once: the
// menu's own focus comes this long before its first item's.
constexpr int kFirstItemAfterMenuMs = 150;

QAction* firstItem(const QMenu& menu) {
    for (QAction* action : menu.actions()) {
        if (action->isVisible() && action->isEnabled() && !action->isSeparator()) {
            return action;
        }
    }
    return nullptr;
}

}  // namespace

// Opens a menu after raising Popup. The item list is read only after that signal, so a directly
// connected handler can still fill, change or empty the menu.
TPopupMenu::TPopupMenu(QWidget* parent) : QMenu(parent) {
    installAccessibleInterfaces();
    setToolTipsVisible(false);
}

void TPopupMenu::popupAt(const QPoint& globalPosition, OpenedBy openedBy, QWidget* openedFrom) {
    openedFrom_ = openedFrom;
    emit Popup();
    if (actions().isEmpty()) {
        return;
    }
    popup(globalPosition);
    if (openedBy != OpenedBy::Keyboard) {
        return;
    }
    if (!QAccessible::isActive()) {
        setActiveAction(firstItem(*this));
        return;
    }
    // Screen readers hear the menu, by its name, and then its first item
    // (unless a key has chosen another meanwhile).
    QAccessibleEvent focus(this, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
    QTimer::singleShot(kFirstItemAfterMenuMs, this, [this] {
        if (isVisible() && activeAction() == nullptr) {
            setActiveAction(firstItem(*this));
        }
    });
}

void TPopupMenu::actionEvent(QActionEvent* event) {
    QMenu::actionEvent(event);
    QMenu* submenu = event->type() == QEvent::ActionAdded ? event->action()->menu() : nullptr;
    if (submenu == nullptr) {
        return;
    }
    // Back from a submenu, the toolkit tells nothing of the item it was
    // opened from, where the keys now are.
    connect(submenu, &QMenu::aboutToHide, this, [this] {
        QMetaObject::invokeMethod(
            this,
            [this] {
                const qsizetype index = actions().indexOf(activeAction());
                if (isVisible() && index >= 0 && QAccessible::isActive()) {
                    QAccessibleEvent focus(this, QAccessible::Focus);
                    focus.setChild(static_cast<int>(index));
                    QAccessible::updateAccessibility(&focus);
                }
            },
            Qt::QueuedConnection);
    });
}

}  // namespace garbolin::ui
