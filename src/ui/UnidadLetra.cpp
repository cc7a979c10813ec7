// SPDX-License-Identifier: GPL-3.0-or-later
#include "UnidadLetra.h"

#include <QEvent>
#include <QWindow>

#include "widgets/StandInFonts.h"
#include "widgets/TPanel.h"

garbolin::ui::TFormLetra* FormLetra = nullptr;

namespace garbolin::ui {

TFormLetra::TFormLetra(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint |
                          Qt::WindowDoesNotAcceptFocus | Qt::MSWindowsFixedSizeDialogHint) {
    setupUi(this);
    useInstalledFamilies(*this);
    setFixedSize(size());
    setAttribute(Qt::WA_QuitOnClose, false);
    // The keys belong to the main window: showing or clicking the preview
    // leaves it active.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Qt writes the application's name into a window's title when its title
    // is empty; a blank keeps the title bar empty.
    setWindowTitle(QStringLiteral(" "));
}

TFormLetra::~TFormLetra() = default;

void TFormLetra::belongTo(QWidget& owner) {
    owner_ = &owner;
    // The window system then minimises, restores and stacks the preview
    // with its owner.
    if (windowHandle() == nullptr) {
        create();
    }
    if (QWindow* ownerWindow = owner.windowHandle()) {
        windowHandle()->setTransientParent(ownerWindow);
    }
}

bool TFormLetra::event(QEvent* event) {
    // A window manager that activates it all the same: the keys go back to
    // the owner at once.
    if (event->type() == QEvent::WindowActivate && owner_ != nullptr && owner_->isVisible()) {
        owner_->activateWindow();
    }
    return QWidget::event(event);
}

}  // namespace garbolin::ui
