// SPDX-License-Identifier: GPL-3.0-or-later
#include "UnidadLetra.h"

#include <algorithm>

#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <functional>
#include <optional>

#include "OuterSize.h"
#include "core/Preview.h"
#include "widgets/ScreenEdges.h"
#include "widgets/StandInFonts.h"
#include "widgets/TPanel.h"

garbolin::ui::TFormLetra* FormLetra = nullptr;

namespace garbolin::ui {

namespace {

bool nativeWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// Whether the desktop is a Wayland compositor, natively or through
// XWayland: there a window the compositor maps gets the focus whatever it
// asks for.
bool inWaylandSession() {
    return nativeWayland() || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

TFormLetra::Kind previewKind() {
    if (nativeWayland()) {
        return TFormLetra::Kind::Subsurface;
    }
    return inWaylandSession() ? TFormLetra::Kind::Popup : TFormLetra::Kind::Framed;
}

Qt::WindowFlags previewFlags(TFormLetra::Kind kind) {
    switch (kind) {
        case TFormLetra::Kind::Subsurface:
            // A part of its owner's surface: no frame, no focus of its own.
            return Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus;
        case TFormLetra::Kind::Popup:
            // On X11 a window the window manager leaves alone (never focused,
            // above the others).
            return Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus;
        case TFormLetra::Kind::Framed:
            break;
    }
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
           Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus |
           Qt::MSWindowsFixedSizeDialogHint;
}

constexpr int kStripHeight = 14;
constexpr int kCellGap = 8;

// The preview's own title strip where no window manager frames it: a drag
// from it moves the preview where the button is let go, a click on its
// close mark hides it.
class TitleStrip : public QWidget {
  public:
    TitleStrip(QWidget& preview, std::function<void()> close)
        : QWidget(&preview), preview_(preview), close_(std::move(close)) {
        setCursor(Qt::SizeAllCursor);
    }

    QRect closeMark() const { return QRect(width() - height(), 0, height(), height()); }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0, 128, 128));
        const QRect mark = closeMark().adjusted(3, 3, -3, -3);
        painter.setPen(QPen(Qt::white, 2));
        painter.drawLine(mark.topLeft(), mark.bottomRight());
        painter.drawLine(mark.topRight(), mark.bottomLeft());
    }
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton) {
            return;
        }
        if (closeMark().contains(event->position().toPoint())) {
            close_();
            return;
        }
        grabbed_ = event->globalPosition().toPoint();
        start_ = preview_.pos();
    }
    // Moved when the button is let go: the compositor reports the pointer
    // relative to where the subsurface was last committed, so a move during
    // the drag would count twice.
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (grabbed_) {
            preview_.move(start_ + event->globalPosition().toPoint() - *grabbed_);
            grabbed_.reset();
        }
    }

  private:
    QWidget& preview_;
    std::function<void()> close_;
    std::optional<QPoint> grabbed_;
    QPoint start_;
};

}  // namespace

TFormLetra::TFormLetra(QWidget* parent) : QWidget(parent), kind_(previewKind()) {
    setWindowFlags(previewFlags(kind_));
    setupUi(this);
    useInstalledFamilies(*this);
    if (kind_ == Kind::Subsurface) {
        auto* strip = new TitleStrip(*this, [this] { hide(); });
        strip->setGeometry(0, 0, width(), kStripHeight);
        Panel1->move(Panel1->x(), Panel1->y() + kStripHeight);
        resize(width(), height() + kStripHeight);
    }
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
    if (owner_ != &owner) {
        if (owner_ != nullptr) {
            owner_->removeEventFilter(this);
        }
        owner.installEventFilter(this);
    }
    owner_ = &owner;
    // The window system then minimises, restores and stacks the preview
    // with its owner (and on Wayland places it relative to the owner).
    if (windowHandle() == nullptr) {
        create();
    }
    QWindow* ownerWindow = owner.windowHandle();
    if (ownerWindow == nullptr) {
        return;
    }
    if (kind_ == Kind::Subsurface) {
        // A child window of the owner's is a subsurface of the owner's
        // surface on Wayland: the compositor shows it with its owner (on
        // its workspace, minimised with it), right above it and below the
        // owner's dialogs, and gives the keyboard to the owner when it is
        // clicked. It may reach beyond the owner's edges.
        if (windowHandle()->parent() != ownerWindow) {
            windowHandle()->setParent(ownerWindow);
        }
        return;
    }
    windowHandle()->setTransientParent(ownerWindow);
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
    const QSize outer = kind_ == Kind::Popup ? size()
                                             : estimatedOuterSize(size(), frameGeometry().size(),
                                                                  frameMargins(owner));
    const core::Point corner = core::previewPlacement(
        core::Point{pointer.x(), pointer.y()}, core::Size{screenSize.width(), screenSize.height()},
        core::Size{outer.width(), outer.height()});
    const QPoint frameCorner(corner.x, corner.y);
    move(kind_ == Kind::Popup ? frameCorner
                              : moveTargetForFrame(frameCorner, *this, frameMargins(owner)));
    belongTo(owner);
    show();
    meetScreenEdges(*this, corner.x == screenSize.width() - outer.width(),
                    corner.y == screenSize.height() - outer.height());
}

void TFormLetra::showBesideCell(std::optional<QPoint> pointer, const QRect& cell, QWidget& owner) {
    if (isVisible()) {
        raise();
        return;
    }
    belongTo(owner);
    const QRect row(owner.mapFromGlobal(cell.topLeft()), cell.size());
    const auto clampedY = [&](int y) {
        return std::clamp(y, 0, std::max(0, owner.height() - height()));
    };
    if (pointer) {
        // Beside the pointer as on X11, the owner standing in for the screen.
        const QPoint inOwner = owner.mapFromGlobal(*pointer);
        const core::Point corner = core::previewPlacement(core::Point{inOwner.x(), inOwner.y()},
                                                          core::Size{owner.width(), owner.height()},
                                                          core::Size{width(), height()});
        if (corner.y > row.bottom() || corner.y + height() <= row.top()) {
            move(corner.x, corner.y);
            show();
            return;
        }
    }
    // Right of the cell, above its row when the row is in the owner's lower
    // half and below it otherwise: the row and the owner's buttons stay in
    // view.
    const int y = row.center().y() > owner.height() / 2 ? row.top() - kCellGap - height()
                                                        : row.bottom() + kCellGap;
    move(row.right() + kCellGap, clampedY(y));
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

bool TFormLetra::eventFilter(QObject* watched, QEvent* event) {
    // A subsurface goes with its owner; the toolkit refuses to close a child
    // window, so one left shown when the owner closes (and the program
    // quits) would keep the program from quitting.
    if (watched == owner_ && kind_ == Kind::Subsurface &&
        (event->type() == QEvent::Close || event->type() == QEvent::Hide)) {
        hide();
    }
    return QWidget::eventFilter(watched, event);
}

bool TFormLetra::event(QEvent* event) {
    // A subsurface's place, and its showing, take effect with its owner's
    // next commit: a repaint of one of the owner's pixels makes one.
    if (kind_ == Kind::Subsurface && owner_ != nullptr &&
        (event->type() == QEvent::Move || event->type() == QEvent::Show)) {
        owner_->update(QRect(0, 0, 1, 1));
    }
    // A window manager that activates it all the same: the keys go back to
    // the owner at once.
    if (event->type() == QEvent::WindowActivate && owner_ != nullptr && owner_->isVisible()) {
        owner_->activateWindow();
    }
    return QWidget::event(event);
}

}  // namespace garbolin::ui
