#include "ui/widgets/wheel_with_focus.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QWidget>

namespace zenkora {

namespace {

const char* const ruleName = "WheelWithFocus";

// The boxes whose value a wheel turn steps: lists, and number and date boxes.
bool stepsByWheel(const QObject* o) { return qobject_cast<const QComboBox*>(o) || qobject_cast<const QAbstractSpinBox*>(o); }

// Qt gives the focus to a box under a turning wheel before anyone sees the turn, so the box
// would take the focus and then the turn: such a box is focused by a click or Tab alone.
void noFocusByWheel(QWidget* w) {
    if (stepsByWheel(w) && w->focusPolicy() == Qt::WheelFocus) w->setFocusPolicy(Qt::StrongFocus);
}

class WheelWithFocus final : public QObject {
public:
    explicit WheelWithFocus(QObject* parent) : QObject(parent) { setObjectName(ruleName); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Polish) {
            if (auto* w = qobject_cast<QWidget*>(watched)) noFocusByWheel(w);
        } else if (event->type() == QEvent::Wheel && stepsByWheel(watched) && !static_cast<QWidget*>(watched)->hasFocus()) {
            // Left ignored, the turn goes on to the box's parent and up (a scroll area scrolls).
            event->ignore();
            return true;
        }
        return false;
    }
};

}  // namespace

void keepWheelWithFocus() {
    if (qApp->findChild<QObject*>(ruleName, Qt::FindDirectChildrenOnly)) return;
    qApp->installEventFilter(new WheelWithFocus(qApp));
    for (QWidget* w : QApplication::allWidgets()) noFocusByWheel(w);
}

}  // namespace zenkora
