// SPDX-License-Identifier: GPL-3.0-or-later
#include "TLabel.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include "Accessibility.h"
#include "FocusRing.h"
#include "ReadableColours.h"

namespace garbolin::ui {

TLabel::TLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    keepTextReadable(this, QPalette::WindowText, [this] { return backgroundBehind(this); });
    // A label is as big as its text: its focus ring goes round it.
    ringFocusOutside(*this,
                     [this] { return palette().color(QPalette::Active, QPalette::WindowText); });
}

void TLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    // A press that is dragged off the label and released outside raises no Click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit Click();
    }
}

void TLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    QLabel::mouseDoubleClickEvent(event);
    // Qt sends release, double click, release for the rest of a double click, so handlers see
    // Click, DblClick, Click.
    if (event->button() == Qt::LeftButton) {
        emit DblClick();
    }
}

void TLabel::setActivation(Activation activation) {
    installAccessibleInterfaces();
    activation_ = activation;
    // An interface made for the label before (as its text was set) reads
    // it as plain text: the next one asked for reads it as what it is now.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(this)) {
        // A cached interface whose role already matches is kept; another is deleted so that the
        // next query builds a new one.
        const bool right =
            (activation == Activation::Link && made->role() == QAccessible::Link) ||
            (activation == Activation::Button && made->role() == QAccessible::Button);
        if (!right && activation != Activation::None) {
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
        }
    }
    if (activation != Activation::None) {
        setFocusPolicy(Qt::TabFocus);
    }
}

void TLabel::keyPressEvent(QKeyEvent* event) {
    // Enter on the number pad carries KeypadModifier, so that bit is masked out; Ctrl+Enter or
    // Shift+Space still goes to QLabel.
    const bool activates = activation_ != Activation::None &&
                           (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
                           (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
                            event->key() == Qt::Key_Space);
    if (activates) {
        event->accept();
        activate();
        return;
    }
    QLabel::keyPressEvent(event);
}

void TLabel::contextMenuEvent(QContextMenuEvent* event) {
    emit ContextPopup(event->pos());
    event->accept();
}

}  // namespace garbolin::ui
