#include "ui/platform/cursor_slots.h"

#include <QGuiApplication>
#include <QWidget>

#include "ui/platform/cursor_pictures.h"

namespace zenkora {

CursorSlots::CursorSlots() {
    cursors_[0] = QCursor(Qt::ArrowCursor);
    for (int slot = 1; slot <= slotCount; ++slot) cursors_[slot] = cursorPicture(slot);
}

QCursor CursorSlots::cursor(int slot) const {
    if (slot < 0 || slot > slotCount) return cursors_[0];
    return cursors_[slot];
}

void CursorSlots::setScreenSlot(int slot) {
    if (slot < 0 || slot > slotCount) slot = 0;
    screen_ = slot;
    // One override level at most, so saving and restoring a slot never leaves a stale one.
    if (slot == 0) {
        while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
    } else if (QGuiApplication::overrideCursor()) {
        QGuiApplication::changeOverrideCursor(cursors_[slot]);
    } else {
        QGuiApplication::setOverrideCursor(cursors_[slot]);
    }
}

void CursorSlots::setControlSlot(QWidget* control, int slot) const {
    if (control) control->setCursor(cursor(slot));
}

}  // namespace zenkora
