// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace garbolin::ui {

// A panel with a raised one-pixel bevel and a centred caption. An & in the
// caption is an accelerator marker: a single & is not shown and "&&" shows
// one &. The caption ends at a character of code 0.
class TPanel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString caption READ Caption WRITE setCaption)
  public:
    explicit TPanel(QWidget* parent = nullptr);

    void setCaption(const QString& caption);
    const QString& Caption() const { return caption_; }

    // The text that shows for a caption.
    static QString shownText(const QString& caption);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString caption_;
};

}  // namespace garbolin::ui
