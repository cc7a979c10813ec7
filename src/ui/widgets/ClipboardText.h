// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QString;
class QWidget;

namespace garbolin::ui {

// Puts the text on the system's clipboard as it is, its CR LF line ends and
// any bare LF (the character of code 10 in a copied table) alike. On
// Windows the toolkit would write a CR before every bare LF, so the text
// goes there as the clipboard's Unicode text directly, by the owner's
// window.
void setClipboardText(QWidget* owner, const QString& text);

}  // namespace garbolin::ui
