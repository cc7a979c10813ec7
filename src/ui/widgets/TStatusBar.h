#pragma once

#include <QWidget>

namespace garbolin::ui {

// A status bar in single-text mode. A tab splits the text: the part before
// the first tab is left-aligned, the part after it centred across the whole
// bar, a part after a second tab right-aligned. Plain text only.
class TStatusBar : public QWidget {
    Q_OBJECT
  public:
    explicit TStatusBar(QWidget* parent = nullptr);

    void setSimpleText(const QString& text);
    const QString& SimpleText() const { return text_; }

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString text_;
};

}  // namespace garbolin::ui
