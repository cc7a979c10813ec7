// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMessageBox>
#include <QString>
#include <functional>

namespace garbolin::ui {

// One modal message box: its icon, caption, plain text, buttons, default
// button and the language of its buttons' texts.
struct MessageBoxRequest {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString caption;
    QString text;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    QMessageBox::StandardButton defaultButton = QMessageBox::Ok;
    bool spanish = false;
};

// Shows a message box owned by a window and returns the button pressed.
// Windows hold one of these so that tests can answer instead of a user.
using MessageBoxFunction =
    std::function<QMessageBox::StandardButton(QWidget* owner, const MessageBoxRequest&)>;

// The real, modal message box (text shown as plain text), above the
// program's top-most windows: on Windows the system's own, for the button
// sets it has, with its buttons in the system's language; elsewhere the
// toolkit's, with its buttons in the request's language.
QMessageBox::StandardButton showMessageBox(QWidget* owner, const MessageBoxRequest& request);

}  // namespace garbolin::ui
