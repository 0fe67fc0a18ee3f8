/*
 * Builds every slot's cursor once, at construction. Each cursor comes from the slot's .ani file in
 * the media folder when that file reads, and from the drawn picture otherwise; any steps go to a
 * CursorAnimator. Whole-screen cursors use Qt's application override-cursor stack, kept to one
 * level, while per-control cursors go through the animator.
 */
#include "ui/platform/cursor_slots.h"

#include <QFile>
#include <QGuiApplication>
#include <QWidget>

#include "ui/platform/animated_cursor.h"
#include "ui/platform/cursor_animator.h"
#include "ui/platform/cursor_pictures.h"
#include "ui/platform/media_paths.h"

namespace zenkora {

QString CursorSlots::fileOf(int slot) {
    // Entry 0 only pads the table, so names[slot] lines up with slot numbers.
    static const char* const names[slotCount + 1] = {
        "",           "kukqalam",       "qizilqalam",   "xarakat",        "oddiy_kursor", "oddiy_kursor2", "qul",
        "oddiy_kursor0", "oddiy_kursor20", "qul0", "maxraj", "surat", "oddiy",
    };
    // Slot 0 and out-of-range slots get an empty name.
    if (slot < 1 || slot > slotCount) return {};
    return QStringLiteral("kursorlar/%1.ani").arg(QLatin1String(names[slot]));
}

CursorSlots::CursorSlots() : animator_(std::make_unique<CursorAnimator>()) {
    cursors_[0] = QCursor(Qt::ArrowCursor);
    for (int slot = 1; slot <= slotCount; ++slot) {
        const QString path = mediaPath(fileOf(slot));
        std::vector<CursorFrame> steps;
        if (QFile::exists(path)) steps = readAnimatedCursorFile(path);
        // A missing or damaged file leaves the slot to our own still picture.
        cursors_[slot] = steps.empty() ? cursorPicture(slot) : steps.front().cursor;
        // Steps are handed over even when empty; setSteps then leaves the slot still.
        animator_->setSteps(slot, std::move(steps));
    }
}

CursorSlots::~CursorSlots() = default;

QCursor CursorSlots::cursor(int slot) const {
    // A negative slot or one above 12 falls back to slot 0's arrow.
    if (slot < 0 || slot > slotCount) return cursors_[0];
    return cursors_[slot];
}

void CursorSlots::setScreenSlot(int slot) {
    // An out-of-range slot counts as 0 and so removes the override.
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
    // The slot's still cursor goes along, and the animator uses it when the slot does not animate.
    if (control) animator_->show(control, slot, cursor(slot));
}

}  // namespace zenkora
