/*
 * Keeps one Animation per animated slot in a map keyed by slot. setSteps builds or drops that
 * entry; show moves a control into the slot's list and starts the slot's single-shot timer; each
 * timeout calls advance, which moves the shared step on and restarts the timer with that step's
 * duration. A control sits in at most one slot's list, because show first removes it from every
 * list.
 */
#include "ui/platform/cursor_animator.h"

#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace zenkora {

CursorAnimator::CursorAnimator(QObject* parent) : QObject(parent) {}

void CursorAnimator::setSteps(int slot, std::vector<CursorFrame> steps) {
    auto old = animations_.find(slot);
    if (old != animations_.end()) {
        // Deleting the timer also drops its timeout connection, so no lambda runs for the erased
        // entry.
        delete old->second.timer;
        animations_.erase(old);
    }
    // An empty or one-step list makes no entry, so show gives such a slot its still cursor.
    if (steps.size() < 2) return;
    Animation& a = animations_[slot];
    a.steps = std::move(steps);
    a.timer = new QTimer(this);
    a.timer->setSingleShot(true);
    connect(a.timer, &QTimer::timeout, this, [this, slot] { advance(animations_.at(slot)); });
}

void CursorAnimator::show(QWidget* control, int slot, const QCursor& still) {
    if (!control) return;
    // The control leaves every slot's list, even when it is about to rejoin the same slot.
    for (auto& [s, a] : animations_)
        a.controls.erase(std::remove(a.controls.begin(), a.controls.end(), control), a.controls.end());
    auto found = animations_.find(slot);
    if (found == animations_.end()) {
        control->setCursor(still);
        return;
    }
    Animation& a = found->second;
    a.controls.emplace_back(control);
    control->setCursor(a.steps[a.step].cursor);
    if (!a.timer->isActive()) a.timer->start(a.steps[a.step].milliseconds);
}

void CursorAnimator::advance(Animation& a) {
    // A QPointer turns null when its widget is destroyed; such entries are dropped here.
    a.controls.erase(std::remove(a.controls.begin(), a.controls.end(), nullptr), a.controls.end());
    if (a.controls.empty()) return;  // the timer stays off until a control shows the slot again
    // Example: with three steps at step 2, (2 + 1) % 3 = 0 goes back to the first.
    a.step = (a.step + 1) % a.steps.size();
    for (const QPointer<QWidget>& c : a.controls) c->setCursor(a.steps[a.step].cursor);
    a.timer->start(a.steps[a.step].milliseconds);
}

}  // namespace zenkora
