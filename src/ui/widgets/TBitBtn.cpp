#include "TBitBtn.h"

#include <QContextMenuEvent>

namespace garbolin::ui {

TBitBtn::TBitBtn(QWidget* parent) : QPushButton(parent) {
    setAutoDefault(false);
}

void TBitBtn::contextMenuEvent(QContextMenuEvent* event) {
    emit ContextPopup(event->pos());
    event->accept();
}

}  // namespace garbolin::ui
