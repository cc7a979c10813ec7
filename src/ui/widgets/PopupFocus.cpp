// SPDX-License-Identifier: GPL-3.0-or-later
#include "PopupFocus.h"

#include <QApplication>
#include <QEvent>
#include <QSet>
#include <QWindow>

namespace garbolin::ui {

namespace {

// Sits in front of the toolkit's windows (an application filter sees an
// event first): a window's focus leaving for a popup, and coming back once
// the popup closes, goes no further than here. The widgets' own focus is
// handed over by the popup itself, which this leaves alone.
class PopupFocusFilter : public QObject {
  public:
    explicit PopupFocusFilter(QObject* parent) : QObject(parent) { setObjectName(name()); }
    static QString name() { return QStringLiteral("popupFocusFilter"); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWindowType()) {
            return false;
        }
        const auto* window = static_cast<const QWindow*>(watched);
        if (event->type() == QEvent::FocusOut && window->type() != Qt::Popup &&
            QApplication::activePopupWidget() != nullptr) {
            leftForPopup_.insert(watched);
            return true;
        }
        if (event->type() == QEvent::FocusIn && leftForPopup_.remove(watched)) {
            return true;
        }
        if (event->type() == QEvent::Destroy) {
            leftForPopup_.remove(watched);
        }
        return false;
    }

  private:
    QSet<const QObject*> leftForPopup_;
};

}  // namespace

void quietWindowFocusAroundPopups() {
    if (qApp == nullptr || qApp->findChild<QObject*>(PopupFocusFilter::name(),
                                                     Qt::FindDirectChildrenOnly) != nullptr) {
        return;
    }
    qApp->installEventFilter(new PopupFocusFilter(qApp));  // the application owns it
}

}  // namespace garbolin::ui
