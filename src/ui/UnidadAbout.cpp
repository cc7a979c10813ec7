// SPDX-License-Identifier: GPL-3.0-or-later
#include "UnidadAbout.h"

#include <QAccessible>
#include <QDesktopServices>
#include <QFrame>
#include <QPalette>
#include <QPushButton>
#include <QStyle>
#include <string_view>

#include "Utf8Text.h"
#include "core/AboutBox.h"
#include "widgets/StandInFonts.h"
#include "widgets/TLabel.h"

namespace garbolin::ui {

namespace {

// Where the box opens, whatever the main window's position.
constexpr QPoint kDesignedPosition{192, 107};
constexpr int kLinkWidth = 139;

// A label sized to its text keeps its top-left corner.
void setAutoSizedText(TLabel* label, const QString& text) {
    label->setText(text);
    label->adjustSize();
}

}  // namespace

TForm1::TForm1(QWidget* owner, std::uint32_t keyboardLayoutHandle)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      openUrl([](const QUrl& url) { return QDesktopServices::openUrl(url); }) {
    setupUi(this);
    useInstalledFamilies(*this);

    setWindowTitle(fromUtf8(core::kAboutCaption));
    setFixedSize(size());
    QPalette background = palette();
    background.setBrush(QPalette::Window, background.brush(QPalette::ToolTipBase));
    setPalette(background);

    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton, nullptr, BitBtn1));
    // The bevel is a single line along the top of its area.
    Bevel1->setFrameRect(QRect(0, 0, Bevel1->width(), 2));

    Label1->adjustSize();
    Label4->setText(contactAddress());
    Label4->resize(kLinkWidth, Label4->heightForWidth(kLinkWidth));

    // The language switch and the mail link are reached by Tab after the
    // OK button, and pressed by Enter or Space.
    Label12->setActivation(TLabel::Activation::Button);
    Label4->setActivation(TLabel::Activation::Link);
    setTabOrder(BitBtn1, Label12);
    setTabOrder(Label12, Label4);
    BitBtn1->setFocus();
    applyTexts(core::aboutOpensInSpanish(keyboardLayoutHandle));
    move(kDesignedPosition);
}

TForm1::~TForm1() = default;

void TForm1::applyTexts(bool spanish) {
    const core::AboutTexts& texts = core::kAboutTexts;
    setAutoSizedText(Label12, fromUtf8(texts.switchLabel.pick(spanish)));
    setAutoSizedText(Label8, fromUtf8(texts.welcome.pick(spanish)));
    Label2->setText(fromUtf8(texts.paragraph.pick(spanish)));
    const QString linkHint = fromUtf8(texts.linkHint.pick(spanish));
    Label4->setProperty("hint", linkHint);
    Label4->setToolTip(linkHint);
    Label4->setAccessibleDescription(linkHint);
    // What the box says, for a screen reader to read when it opens.
    setAccessibleDescription(Label1->text() + QStringLiteral(". ") + Label8->text() +
                             QStringLiteral(" ") + Label2->text());
}

void TForm1::BitBtn1Click() {
    accept();
}

void TForm1::Label4Click() {
    // A missing mail program is not reported: the box closes all the same.
    if (openUrl) {
        static_cast<void>(openUrl(mailtoUrl(contactAddress())));
    }
    close();
}

void TForm1::Label12Click() {
    applyTexts(core::aboutSwitchToSpanish(Label12->text().toStdString()));
    // A screen reader, on the switch, hears its new caption and then what
    // the box now says: the switch describes itself by the box's text once
    // it has been pressed.
    Label12->setAccessibleDescription(accessibleDescription());
    if (QAccessible::isActive()) {
        QAccessibleEvent renamed(Label12, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
    }
}

QString contactAddress() {
    return QString::fromUtf8(GARBOLIN_CONTACT_ADDRESS);
}

QUrl mailtoUrl(const QString& address) {
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(address, QUrl::DecodedMode);
    return url;
}

}  // namespace garbolin::ui
