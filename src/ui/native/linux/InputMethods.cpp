// SPDX-License-Identifier: GPL-3.0-or-later
#include "keys/InputMethods.h"

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatforminputcontext.h>
#include <qpa/qplatformintegration.h>
#include <xkbcommon/xkbcommon-keysyms.h>

#include <QKeyEvent>
#include <QWidget>

#include "base/SystemServices.h"

namespace garbolin::ui {

// The Linux desktops' input methods (on X11 and Wayland alike) compose only
// for a control that accepts input methods; on any other they hand a dead
// key on alone, the key-down takes the focus to the grid, and the letter
// that follows no longer composes there. So every control that can take
// the focus accepts them.
void acceptInputMethods(QWidget& window) {
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (control->focusPolicy() != Qt::NoFocus) {
            control->setAttribute(Qt::WA_InputMethodEnabled);
        }
    }
}

// The toolkit's own compose support reads the locale's compose table when
// the first key press reaches it for a control that accepts input methods:
// more than half of that key's time. A press of Shift makes it read the
// table now: a modifier neither starts, continues nor ends a sequence, so
// the composing state stays as it was. Another input method (a daemon's)
// is left alone, as it may take a lone Shift for a command. So are compose
// files that are no longer safe to read (made a FIFO since the start, which
// vetted them): read on the window's thread, they would freeze it.
void prepareInputMethod(const SystemServices& services) {
    QPlatformIntegration* integration = QGuiApplicationPrivate::platformIntegration();
    QPlatformInputContext* context = integration != nullptr ? integration->inputContext() : nullptr;
    if (context == nullptr || !context->isValid() ||
        qstrcmp(context->metaObject()->className(), "QComposeInputContext") != 0) {
        return;
    }
    if (!services.composeDataIsReadable()) {
        return;
    }
    const QKeyEvent shift(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier, 0, XKB_KEY_Shift_L, 0);
    context->filterEvent(&shift);
}

}  // namespace garbolin::ui
