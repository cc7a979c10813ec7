// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of the start-up benchmark: the least a Qt Widgets program
// that shows text does. A window of the main window's size with one label
// and a status message; a key press shows the key's text in the label.
// Usage: bare_text_window [--family FAMILY]
//   FAMILY names the installed family the application font is drawn in,
//   as the program names its own, sparing the toolkit the search an alias
//   such as "Sans Serif" costs.

#include <QApplication>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QStatusBar>
#include <QStringList>
#include <QVBoxLayout>
#include <QWidget>

namespace {

class BareWindow : public QWidget {
  public:
    BareWindow() {
        auto* layout = new QVBoxLayout(this);
        label_ = new QLabel(QStringLiteral("Alt + ... 0065 A Mayús+ A 41 0100 0001 101"), this);
        auto* status = new QStatusBar(this);
        status->showMessage(QStringLiteral("Pulse una tecla"));
        layout->addWidget(label_, 1);
        layout->addWidget(status);
        setFixedSize(649, 431);
    }

  protected:
    void keyPressEvent(QKeyEvent* event) override { label_->setText(event->text()); }

  private:
    QLabel* label_ = nullptr;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    const auto family = arguments.indexOf(QStringLiteral("--family"));
    if (family > 0 && family + 1 < arguments.size()) {
        QFont font = QApplication::font();
        font.setFamily(arguments.at(family + 1));
        QApplication::setFont(font);
    }
    BareWindow window;
    window.show();
    return QApplication::exec();
}
