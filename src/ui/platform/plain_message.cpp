#include "ui/platform/plain_message.h"

#include <QDialogButtonBox>
#include <QLayout>
#include <QMessageBox>
#include <QWindow>

#include "ui/platform/title_width.h"
#include "ui/platform/window_place.h"

namespace zenkora {

void showPlainMessage(QWidget* owner, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, owner);
    // Qt sizes the box to its layout's least width, widened for the title by too little to
    // leave room for a window manager's buttons: the row of buttons, which spans the box,
    // asks for the width the whole title needs.
    if (auto* buttons = box.findChild<QDialogButtonBox*>(); buttons && box.layout()) {
        const QMargins margins = box.layout()->contentsMargins();
        buttons->setMinimumWidth(widthForWholeTitle(title) - margins.left() - margins.right());
    }
    // Qt sizes a message box to its text only as it shows it, after placing it by its
    // earlier size: a showing that reaches no screen gives it its size first, so that it is
    // placed at the size it is shown at.
    box.setAttribute(Qt::WA_DontShowOnScreen);
    box.show();
    box.hide();
    box.setAttribute(Qt::WA_DontShowOnScreen, false);
    // The system's window made for that showing was never mapped, and the window manager
    // would treat it as one to place by itself: the real showing makes a fresh one.
    if (QWindow* handle = box.windowHandle()) handle->destroy();
    placeBeforeShowing(&box);
    box.exec();
}

}  // namespace zenkora
