#include "UnidadLetra.h"

#include "widgets/TPanel.h"

garbolin::ui::TFormLetra* FormLetra = nullptr;

namespace garbolin::ui {

TFormLetra::TFormLetra(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint) {
    setupUi(this);
    setFixedSize(size());
    setAttribute(Qt::WA_QuitOnClose, false);
    // Qt writes the application's name into a window's title when its title
    // is empty; a blank keeps the title bar empty.
    setWindowTitle(QStringLiteral(" "));
}

TFormLetra::~TFormLetra() = default;

}  // namespace garbolin::ui
