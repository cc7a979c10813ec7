#include "UnidadLetra.h"

#include "ui_UnidadLetra.h"
#include "widgets/TPanel.h"

garbolin::ui::TFormLetra* FormLetra = nullptr;

namespace garbolin::ui {

TFormLetra::TFormLetra(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint),
      ui_(std::make_unique<::Ui::TFormLetra>()) {
    ui_->setupUi(this);
    Panel1 = ui_->Panel1;
    setFixedSize(size());
    setAttribute(Qt::WA_QuitOnClose, false);
}

TFormLetra::~TFormLetra() = default;

}  // namespace garbolin::ui
