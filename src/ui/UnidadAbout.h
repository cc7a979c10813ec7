// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QUrl>
#include <cstdint>
#include <functional>

#include "ui_UnidadAbout.h"

namespace garbolin::ui {

// The About box: names the product, switches its own language, and opens
// the contact link. Chooses its first language from the keyboard layout
// handle given at construction. Its controls are the form's: Label12 the
// language switch (it names the other language), Label1 the title, Label8
// the welcome line, Label2 the paragraph, Label4 the contact link.
class TForm1 : public QDialog, public ::Ui::TForm1 {
    Q_OBJECT
  public:
    TForm1(QWidget* owner, std::uint32_t keyboardLayoutHandle);
    ~TForm1() override;

    // Hands the contact link to the desktop; returns whether it was taken.
    // The desktop's URL handler unless replaced (tests need no mail program).
    std::function<bool(const QUrl&)> openUrl;

  public slots:
    void BitBtn1Click();
    void Label4Click();
    void Label12Click();

  private:
    void applyTexts(bool spanish);
};

// The contact address of the build.
QString contactAddress();

// The mail link to an address. The address is one path component of the
// URL, so characters such as '?' or '&' in it are encoded and cannot add
// headers, a body or attachments to the message.
QUrl mailtoUrl(const QString& address);

}  // namespace garbolin::ui
