// SPDX-License-Identifier: GPL-3.0-or-later
#include "UnidadAyuda.h"

#include <QEventLoop>
#include <QFrame>
#include <QGuiApplication>
#include <QPointer>
#include <algorithm>
#include <string_view>

#include "Utf8Text.h"
#include "widgets/AboveTopMost.h"
#include "widgets/StandInFonts.h"
#include "widgets/TLabel.h"

namespace garbolin::ui {

namespace {

// The bubble's layout: a teal border round the client area, the close
// mark's strip along its top. The designed position is where the bubble
// opens unless the operation moves it ("What is this?" keeps its left).
constexpr int kBorderWidth = 2;
constexpr int kCloseMarkHeight = 16;
constexpr QPoint kDesignedPosition{233, 108};

core::Rect toCoreRect(const QRect& rect) {
    return {rect.left(), rect.top(), rect.width(), rect.height()};
}

}  // namespace

namespace {

// A Wayland client cannot place a window of its own: natively there the
// bubble is a popup of its owner's surface, which the compositor places
// relative to the owner, beside the control it explains.
Qt::WindowFlags bubbleFlags() {
    const bool wayland = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    return (wayland ? Qt::Popup : Qt::Dialog) | Qt::FramelessWindowHint;
}

}  // namespace

TForm2::TForm2(QWidget* owner) : QDialog(owner, bubbleFlags()) {
    setupUi(this);
    useInstalledFamilies(*this);
    // Both parts carry the close hint for the status bar; only the close
    // mark shows it as a tooltip.
    const QString closeHint = fromUtf8(core::kBubbleCloseHint);
    Label1->setProperty("hint", closeHint);
    Label2->setProperty("hint", closeHint);
    Label2->setToolTip(closeHint);
    move(kDesignedPosition);
    alignControls();
}

TForm2::~TForm2() = default;

void TForm2::Label1Click() {
    close();
}

void TForm2::Label2Click() {
    close();
}

void TForm2::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    alignControls();
}

void TForm2::alignControls() {
    const QRect client =
        rect().marginsRemoved(QMargins(kBorderWidth, kBorderWidth, kBorderWidth, kBorderWidth));
    const int markHeight = std::min(kCloseMarkHeight, std::max(0, client.height()));
    Label2->setGeometry(client.left(), client.top(), client.width(), markHeight);
    const QRect text(client.left(), client.top() + markHeight, client.width(),
                     std::max(0, client.height() - markHeight));
    Bevel1->setGeometry(text);
    Label1->setGeometry(text);
}

void showHelpBubble(QWidget* mainWindow, const QWidget* fontList, core::Bubble bubble,
                    bool spanishUi) {
    auto form = std::make_unique<TForm2>(mainWindow);
    const QString text = fromUtf8(core::bubbleText(bubble, spanishUi));
    form->Label1->setText(text);
    // The bubble has no caption: screen readers name it by what it says.
    form->setAccessibleName(text);
    form->setWindowTitle(fromUtf8(core::kBubbleWindowName.pick(spanishUi)));
    // Both frames as they stand now: the main window may have been moved or
    // resized since start.
    const core::Rect frame =
        core::bubbleGeometry(bubble, toCoreRect(mainWindow->frameGeometry()), fontList->width(),
                             toCoreRect(form->frameGeometry()));
    QPoint corner(frame.left, frame.top);
    const bool popup = form->windowFlags().testFlag(Qt::Popup);
    if (popup) {
        // The toolkit places a Wayland popup from its owner's corner, which
        // it takes as the screen's.
        corner -= mainWindow->geometry().topLeft();
    }
    form->move(corner);
    form->resize(frame.width, frame.height);

    const QPointer<TForm2> alive = form.get();
    const TopMostWindowsLowered lowered;
    if (popup) {
        // A popup takes every input while it is open, and gets its keys
        // through its owner's surface, which a modal showing would block.
        QEventLoop loop;
        QObject::connect(form.get(), &QDialog::finished, &loop, &QEventLoop::quit);
        QObject::connect(form.get(), &QObject::destroyed, &loop, &QEventLoop::quit);
        form->show();
        loop.exec();
    } else {
        form->exec();
    }
    if (!alive) {
        // The owner went away during the modal loop and took the bubble along.
        static_cast<void>(form.release());
    }
}

}  // namespace garbolin::ui
