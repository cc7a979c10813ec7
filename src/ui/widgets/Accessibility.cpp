// SPDX-License-Identifier: GPL-3.0-or-later
#include "Accessibility.h"

#include <QAccessibleWidget>
#include <QMenu>

#include "ComboAccessible.h"
#include "GridAccessible.h"
#include "MenuAccessible.h"
#include "PopupFocus.h"
#include "TComboBox.h"
#include "TLabel.h"
#include "TPanel.h"
#include "TStatusBar.h"
#include "TStringGrid.h"

namespace garbolin::ui {

namespace {

// The status bar, named by the text it shows (a tab shows as a blank).
class StatusBarText : public QAccessibleWidget {
  public:
    explicit StatusBarText(TStatusBar* bar) : QAccessibleWidget(bar, QAccessible::StatusBar) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name || t == QAccessible::Value) {
            QString shown = static_cast<TStatusBar*>(widget())->SimpleText();
            shown.replace(QLatin1Char('\t'), QLatin1Char(' '));
            return shown.simplified();
        }
        return QAccessibleWidget::text(t);
    }
};

// A label that works as a link or a button: pressed by the screen reader's
// action as by Enter, Space or a click.
class ActivatableLabel : public QAccessibleWidget {
  public:
    ActivatableLabel(TLabel* label, QAccessible::Role role) : QAccessibleWidget(label, role) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            return label()->text();
        }
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == pressAction()) {
            label()->activate();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

  private:
    TLabel* label() const { return static_cast<TLabel*>(widget()); }
};

// A top-level window of the program's own (not a dialog): a frame, named
// by its caption, that holds the status bar.
bool isOwnWindow(const QObject* object) {
    const auto* widget = qobject_cast<const QWidget*>(object);
    return widget != nullptr && widget->isWindow() &&
           widget->metaObject()->superClass() == &QWidget::staticMetaObject;
}

QAccessibleInterface* accessibleInterfaceFor(const QString& /*className*/, QObject* object) {
    // A submenu is a plain menu, which is a window of its own too.
    if (auto* menu = qobject_cast<QMenu*>(object)) {
        return newMenuAccessible(menu);
    }
    if (isOwnWindow(object)) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    }
    if (auto* label = qobject_cast<TLabel*>(object)) {
        switch (label->activation()) {
            case TLabel::Activation::Link:
                return new ActivatableLabel(label, QAccessible::Link);
            case TLabel::Activation::Button:
                return new ActivatableLabel(label, QAccessible::Button);
            case TLabel::Activation::None:
                return nullptr;
        }
    }
    if (auto* combo = qobject_cast<TComboBox*>(object)) {
        return newComboAccessible(combo);
    }
    if (auto* grid = qobject_cast<TStringGrid*>(object)) {
        return newGridAccessible(grid);
    }
    if (auto* bar = qobject_cast<TStatusBar*>(object)) {
        return new StatusBarText(bar);
    }
    if (auto* panel = qobject_cast<TPanel*>(object)) {
        return new QAccessibleWidget(panel, QAccessible::StaticText);
    }
    return nullptr;
}

}  // namespace

void installAccessibleInterfaces() {
    QAccessible::installFactory(accessibleInterfaceFor);
    quietWindowFocusAroundPopups();
}

}  // namespace garbolin::ui
