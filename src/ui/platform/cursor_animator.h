#pragma once
#include <QObject>
#include <QPointer>
#include <map>
#include <vector>

#include "ui/platform/animated_cursor.h"

class QTimer;
class QWidget;

namespace zenkora {

// Plays animated cursors on the controls that show them: each animated slot has one
// timer that steps every control showing that slot together, and runs only while some
// control shows it.
class CursorAnimator : public QObject {
public:
    explicit CursorAnimator(QObject* parent = nullptr);

    // The steps of a slot; fewer than two leaves the slot still.
    void setSteps(int slot, std::vector<CursorFrame> steps);
    bool animates(int slot) const { return animations_.count(slot) != 0; }

    // Shows `slot` on a control, stepping it when the slot animates and giving it `still`
    // when it does not. The control leaves any animation it showed before.
    void show(QWidget* control, int slot, const QCursor& still);

private:
    struct Animation {
        std::vector<CursorFrame> steps;
        std::size_t step = 0;
        QTimer* timer = nullptr;
        std::vector<QPointer<QWidget>> controls;
    };
    void advance(Animation& a);
    std::map<int, Animation> animations_;
};

}  // namespace zenkora
