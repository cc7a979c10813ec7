// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QWidget;

namespace garbolin::ui {

// The hint of a widget: its "hint" property, or that of its nearest
// ancestor that has one; empty when none has. On a menu, the hint of its
// active item comes first.
QString hintOf(const QWidget* widget);

// Follows the hint under the pointer. Each time the event queue runs empty
// it takes the hint of the widget under the pointer and writes it, but only
// when it differs from the hint taken the time before, so that a status
// message stays while the pointer rests on controls with the same hint.
// The hint under the pointer when a menu has closed is taken without being
// written, so that a message of the menu's command stays.
// The widget under the pointer is the one the pointer last entered and has
// not left, as the window system tells it: a Wayland compositor tells no
// pointer position outside the program's windows. The widgets of the
// tracker's parent window show no tooltips: their hints are written only.
class THintTracker : public QObject {
    Q_OBJECT
  public:
    using Writer = std::function<void(const QString&)>;
    THintTracker(Writer writer, QObject* parent = nullptr);

    // Takes the hint under the pointer now (what the idle step does).
    void takeHint();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    Writer writer_;
    QString last_;
    QPointer<QWidget> hovered_;
    bool menuClosed_ = false;  // a menu has closed since the hint was taken
};

}  // namespace garbolin::ui
