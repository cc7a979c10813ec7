// SPDX-License-Identifier: GPL-3.0-or-later
#include "MenuAccessible.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>
#include <map>

#include "TPopupMenu.h"

namespace garbolin::ui {

namespace {

// Presents a QMenu to screen readers as a tree: the menu's interface has one child per action, and
// an action with a submenu has that submenu as its own single child. The menu's interface makes
// item interfaces on demand, registers them with QAccessible and keeps their ids, so a repeated
// request finds the same item; its destructor deletes them. An index means the position in the
// menu's actions() list throughout, and both classes rely on that. Items hold no pointer to the
// menu's interface but ask QAccessible for it, and they read text, state and geometry afresh from
// the live action and menu.
class MenuItem : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    MenuItem(QMenu* menu, QAction* action) : menu_(menu), action_(action) {}

    // Both pointers are QPointers, which turn null when the menu or the action is destroyed. The
    // registry may still hold the item then, so the methods below check this before they touch
    // either one.
    bool isValid() const override { return menu_ != nullptr && action_ != nullptr; }
    QObject* object() const override { return action_; }
    QWindow* window() const override { return menu_ ? menu_->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(menu_);
    }
    QAccessibleInterface* child(int index) const override {
        // A submenu is the item's only child, so any index but 0 has none.
        return index == 0 && isValid() && action_->menu() != nullptr
                   ? QAccessible::queryAccessibleInterface(action_->menu())
                   : nullptr;
    }
    int childCount() const override { return isValid() && action_->menu() != nullptr ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr && childCount() == 1 && child->object() == action_->menu() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        if (!isValid()) {
            return QString();
        }
        switch (t) {
            case QAccessible::Name:
                // The ampersand marks the mnemonic and is not to be spoken: "&Copy" is read as
                // "Copy".
                return QString(action_->text()).remove(QLatin1Char('&'));
            case QAccessible::Description:
                return action_->statusTip();
            case QAccessible::Accelerator:
                return action_->shortcut().toString(QKeySequence::NativeText);
            default:
                return QString();
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) {
            return QRect();
        }
        // actionGeometry() is relative to the menu, while a screen reader wants screen
        // coordinates. With the menu's corner at (100, 200), an item at (2, 24) is reported at
        // (102, 224), its size unchanged.
        const QRect area = menu_->actionGeometry(action_);
        return QRect(menu_->mapToGlobal(area.topLeft()), area.size());
    }
    QAccessible::Role role() const override {
        if (!isValid()) {
            return QAccessible::NoRole;
        }
        if (action_->isSeparator()) {
            return QAccessible::Separator;
        }
        return action_->isCheckable() ? QAccessible::CheckBox : QAccessible::MenuItem;
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.focusable = !action_->isSeparator();
        state.focused = menu_->activeAction() == action_;
        state.disabled = !action_->isEnabled();
        // A visible action in a closed menu counts as invisible too, since nothing of it is on the
        // screen.
        state.invisible = !action_->isVisible() || !menu_->isVisible();
        state.offscreen = state.invisible;
        state.checkable = action_->isCheckable();
        state.checked = action_->isChecked();
        state.hasPopup = action_->menu() != nullptr;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override {
        // An empty list also bars the item from doAction(), which accepts only the names given
        // here.
        if (!isValid() || action_->isSeparator() || !action_->isEnabled()) {
            return {};
        }
        // The submenu is tested before the check mark: an item that holds a submenu offers to show
        // it, even if it is checkable.
        if (action_->menu() != nullptr) {
            return {showMenuAction()};
        }
        return {action_->isCheckable() ? toggleAction() : pressAction()};
    }
    void doAction(const QString& name) override {
        // This one test also turns away destroyed, disabled and separator items, for which
        // actionNames() is empty; the pointers can be used below it.
        if (!actionNames().contains(name)) {
            return;
        }
        if (action_->menu() != nullptr) {
            menu_->setActiveAction(action_);  // opens the submenu
            return;
        }
        // Hidden before the trigger, so that whatever the action starts runs with this menu
        // already closed.
        menu_->hide();
        action_->trigger();
    }
    // The item's key, as screen readers read a binding: "mnemonic;path;key".
    QStringList keyBindingsForAction(const QString&) const override {
        if (!isValid() || action_->shortcut().isEmpty()) {
            return {};
        }
        // The mnemonic and path fields stay empty, so a shortcut of Ctrl+S gives ";;Ctrl+S".
        return {QStringLiteral(";;") + action_->shortcut().toString(QKeySequence::NativeText)};
    }

  private:
    QPointer<QMenu> menu_;
    QPointer<QAction> action_;
};

class MenuAccessible : public QAccessibleWidget {
  public:
    explicit MenuAccessible(QMenu* menu) : QAccessibleWidget(menu, QAccessible::PopupMenu) {}
    ~MenuAccessible() override {
        // Deleting by id removes each item from the registry and frees it; the map holds only ids.
        for (const auto& [action, id] : items_) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }

    // The cast holds because the constructor takes nothing but a QMenu.
    QMenu* menu() const { return static_cast<QMenu*>(widget()); }

    int childCount() const override { return static_cast<int>(menu()->actions().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QAction*> actions = menu()->actions();
        if (index < 0 || index >= actions.size()) {
            return nullptr;
        }
        QAction* action = actions.at(index);
        // Looked up by action, not by index, so an item keeps its interface when actions are
        // inserted or moved around it.
        auto found = items_.find(action);
        if (found == items_.end()) {
            // The registry owns the item; the menu's interface deletes it.
            found =
                items_
                    .emplace(action,
                             QAccessible::registerAccessibleInterface(new MenuItem(menu(), action)))
                    .first;
        }
        return QAccessible::accessibleInterface(found->second);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // An item's object() is its action. An interface for anything else casts to null, which is
        // not in the list, and so gives -1.
        return child == nullptr ? -1
                                : static_cast<int>(menu()->actions().indexOf(qobject_cast<QAction*>(
                                      const_cast<QAccessibleInterface*>(child)->object())));
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        QAction* action = menu()->actionAt(menu()->mapFromGlobal(QPoint(x, y)));
        return action != nullptr ? child(static_cast<int>(menu()->actions().indexOf(action)))
                                 : nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        QAction* active = menu()->activeAction();
        return active != nullptr ? child(static_cast<int>(menu()->actions().indexOf(active)))
                                 : nullptr;
    }
    QString text(QAccessible::Text t) const override {
        // Named by its title or, a popup menu having none, by its
        // accessible name: a screen reader passes over a menu without a name.
        if (t == QAccessible::Name && !menu()->title().isEmpty()) {
            return QString(menu()->title()).remove(QLatin1Char('&'));
        }
        return QAccessibleWidget::text(t);
    }
    // A popup menu lies inside the control it was opened from, a submenu
    // inside its item: going into the menu and back out, a screen reader
    // hears the menu and then the control again, not the whole window.
    QAccessibleInterface* parent() const override {
        // The control a popup was opened from comes first; the search through the owners below is
        // for menus without one.
        if (const auto* popup = qobject_cast<const TPopupMenu*>(menu())) {
            if (popup->openedFrom() != nullptr) {
                return QAccessible::queryAccessibleInterface(popup->openedFrom());
            }
        }
        // A submenu's menuAction() is listed in the menu that shows it. Its position there is the
        // child index of the item to return; if no item is found, the next owner is tried, and
        // after the last the toolkit's own parent.
        for (QObject* owner : menu()->menuAction()->associatedObjects()) {
            auto* parentMenu = qobject_cast<QMenu*>(owner);
            QAccessibleInterface* parentInterface =
                parentMenu != nullptr ? QAccessible::queryAccessibleInterface(parentMenu) : nullptr;
            if (parentInterface != nullptr) {
                const qsizetype index = parentMenu->actions().indexOf(menu()->menuAction());
                if (QAccessibleInterface* item = parentInterface->child(static_cast<int>(index))) {
                    return item;
                }
            }
        }
        return QAccessibleWidget::parent();
    }

    // The open menu that takes the keys has the focus, with its active item.
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.focusable = true;
        // With a submenu open, the active popup is the submenu, so its parent menu, though still
        // visible, does not claim the focus as well.
        state.focused = menu()->isVisible() && QApplication::activePopupWidget() == menu();
        return state;
    }

  private:
    // Filled by child() as items are first asked for, hence mutable: child() is const.
    mutable std::map<QAction*, QAccessible::Id> items_;
};

}  // namespace

// Each call makes a new interface and keeps no record of it here.
QAccessibleInterface* newMenuAccessible(QMenu* menu) {
    return new MenuAccessible(menu);
}

}  // namespace garbolin::ui
