#include "TMessageBox.h"

namespace garbolin::ui {

QMessageBox::StandardButton showMessageBox(QWidget* owner, const MessageBoxRequest& request) {
    QMessageBox box(request.icon, request.caption, request.text, request.buttons, owner);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(request.defaultButton);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace garbolin::ui
