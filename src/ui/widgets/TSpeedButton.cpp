#include "TSpeedButton.h"

#include <QContextMenuEvent>

#include "TPopupMenu.h"

namespace garbolin::ui {

TSpeedButton::TSpeedButton(QWidget* parent) : QToolButton(parent) {
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
}

void TSpeedButton::contextMenuEvent(QContextMenuEvent* event) {
    if (popupMenu_ != nullptr) {
        popupMenu_->popupAt(event->globalPos());
    }
    event->accept();
}

}  // namespace garbolin::ui
