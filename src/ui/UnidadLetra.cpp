// SPDX-License-Identifier: GPL-3.0-or-later
#include "UnidadLetra.h"

#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include "OuterSize.h"
#include "core/Preview.h"
#include "widgets/StandInFonts.h"
#include "widgets/TPanel.h"

garbolin::ui::TFormLetra* FormLetra = nullptr;

namespace garbolin::ui {

namespace {

// Whether the desktop is a Wayland compositor, natively or through
// XWayland: there a window the compositor maps gets the focus whatever it
// asks for, so the preview is a popup instead.
bool inWaylandSession() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland")) ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

Qt::WindowFlags previewFlags(bool popup) {
    // A tool-tip window with a transient parent is a popup of the parent's
    // surface on Wayland, placed relative to it, with no frame of its own;
    // on X11 it is a window the window manager leaves alone (never focused,
    // above the others).
    if (popup) {
        return Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus;
    }
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
           Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus |
           Qt::MSWindowsFixedSizeDialogHint;
}

}  // namespace

TFormLetra::TFormLetra(QWidget* parent) : QWidget(parent), popup_(inWaylandSession()) {
    setWindowFlags(previewFlags(popup_));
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
    // with its owner (and on Wayland places it relative to the owner).
    if (windowHandle() == nullptr) {
        create();
    }
    if (QWindow* ownerWindow = owner.windowHandle()) {
        windowHandle()->setTransientParent(ownerWindow);
    }
}

void TFormLetra::prepare(QWidget& owner) {
    belongTo(owner);
    QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&scratch);
    painter.setFont(Panel1->font());
    painter.drawText(0, 0, QStringLiteral("A"));
}

void TFormLetra::showBeside(QPoint pointer, QWidget& owner) {
    if (isVisible()) {
        // A window manager may have stacked the owner over it since.
        raise();
        return;
    }
    const QScreen* screen =
        owner.screen() != nullptr ? owner.screen() : QGuiApplication::primaryScreen();
    const QSize screenSize = screen != nullptr ? screen->geometry().size() : QSize();
    const QSize outer =
        popup_ ? size() : estimatedOuterSize(size(), frameGeometry().size(), frameMargins(owner));
    const core::Point corner = core::previewPlacement(
        core::Point{pointer.x(), pointer.y()}, core::Size{screenSize.width(), screenSize.height()},
        core::Size{outer.width(), outer.height()});
    move(corner.x, corner.y);
    belongTo(owner);
    show();
}

void TFormLetra::showCharacter(const QString& text, const QString& name) {
    Panel1->setCaption(text);
    Panel1->setAccessibleName(name);
    setAccessibleName(name);
}

void TFormLetra::setCharacterFont(const QString& family) {
    QFont big = Panel1->font();
    big.setFamily(family);
    Panel1->setFont(big);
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
