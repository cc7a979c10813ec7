// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace garbolin::ui {

// A status bar in single-text mode. A tab splits the text: the part before
// the first tab is left-aligned, the part after it centred across the whole
// bar, a part after a second tab right-aligned; a part that would run into
// the one before it starts after it instead, so nothing is overprinted.
// Plain text only.
class TStatusBar : public QWidget {
    Q_OBJECT
  public:
    explicit TStatusBar(QWidget* parent = nullptr);

    void setSimpleText(const QString& text);
    const QString& SimpleText() const { return text_; }

    QSize sizeHint() const override;

    // Where the left, centred and right parts of the given widths start in
    // a text area from `left` to `right` (exclusive), with at least `gap`
    // between two parts that would otherwise meet.
    struct PartStarts {
        int left, centre, right;
        bool centreMoved, rightMoved;  // off their aligned places
    };
    static PartStarts partStarts(int left, int right, int leftWidth, int centreWidth,
                                 int rightWidth, int gap);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString text_;
};

}  // namespace garbolin::ui
