#pragma once

#include <QDialog>
#include <QUrl>
#include <cstdint>
#include <functional>
#include <memory>

class QFrame;
class QPushButton;

namespace Ui {
class TForm1;
}

namespace garbolin::ui {

class TLabel;

// The About box: names the product, switches its own language, and opens
// the contact link. Chooses its first language from the keyboard layout
// handle given at construction.
class TForm1 : public QDialog {
    Q_OBJECT
  public:
    TForm1(QWidget* owner, std::uint32_t keyboardLayoutHandle);
    ~TForm1() override;

    TLabel* Label12 = nullptr;  // the language switch, names the other language
    TLabel* Label1 = nullptr;   // the title
    TLabel* Label8 = nullptr;   // the welcome line
    TLabel* Label2 = nullptr;   // the paragraph
    TLabel* Label4 = nullptr;   // the contact link
    QPushButton* BitBtn1 = nullptr;
    QFrame* Bevel1 = nullptr;

    // Hands the contact link to the desktop; returns whether it was taken.
    // The desktop's URL handler unless replaced (tests need no mail program).
    std::function<bool(const QUrl&)> openUrl;

  public slots:
    void BitBtn1Click();
    void Label4Click();
    void Label12Click();

  private:
    void applyTexts(bool spanish);
    std::unique_ptr<::Ui::TForm1> ui_;
};

// The contact address of the build.
QString contactAddress();

// The mail link to an address. The address is one path component of the
// URL, so characters such as '?' or '&' in it are encoded and cannot add
// headers, a body or attachments to the message.
QUrl mailtoUrl(const QString& address);

}  // namespace garbolin::ui
