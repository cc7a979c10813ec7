#pragma once

#include <QDialog>
#include <cstdint>
#include <memory>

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

}  // namespace garbolin::ui
