#include "ui/widgets/window_focus.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace zenkora {

namespace {

class FocusKeeper : public QObject {
public:
    explicit FocusKeeper(QObject* owner) : QObject(owner) { setObjectName("FocusKeeper"); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only the program's own showing and hiding: a window brought back from the task bar
        // or minimised by the user is the window manager's business.
        if ((event->type() != QEvent::Show && event->type() != QEvent::Hide) || event->spontaneous()) return false;
        auto* window = qobject_cast<QWidget*>(watched);
        if (!window || !window->isWindow() || !takesKeys(window)) return false;
        if (event->type() == QEvent::Show) shown(window);
        else hidden(window);
        return false;
    }

private:
    // Menus, lists dropped from a combo box, tool tips and the like come and go with the
    // window they belong to and never hold the keys of their own.
    static bool takesKeys(const QWidget* window) {
        const Qt::WindowType type = window->windowType();
        return (type == Qt::Window || type == Qt::Dialog || type == Qt::Tool || type == Qt::Sheet) &&
               !window->testAttribute(Qt::WA_ShowWithoutActivating) && !window->testAttribute(Qt::WA_DontShowOnScreen);
    }

    void shown(QWidget* window) {
        QWindow* handle = window->windowHandle();
        QWidget* owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
        QWidget* active = QApplication::activeWindow();
        QWindow* opener = active && active != window && active->isVisible() ? active->windowHandle() : nullptr;
        // A dialog stands over the window it was opened from, which is not always its owner
        // (the list entry dialog is owned by the main window and opened from an editor): the
        // window manager stacks it there and gives it the keys only when told so. A window
        // that already names another window it serves keeps it. The showing happens before
        // the window is mapped, so the hint is in place when the manager looks.
        QWindow* named = handle ? handle->transientParent() : nullptr;
        if (named && named->isVisible() && owner && named != owner->windowHandle()) {
            opener = named;
        } else if (owner && handle && opener && opener != handle && !handle->isAncestorOf(opener, QWindow::IncludeTransients)) {
            handle->setTransientParent(opener);
        }
        if (!opener && owner) opener = owner->windowHandle();
        openers_[window] = opener;
        window->raise();
        window->activateWindow();
    }

    void hidden(QWidget* window) {
        const QPointer<QWindow> opener = openers_.take(window);
        if (!window->isActiveWindow() && QApplication::activeWindow()) return;  // the keys were elsewhere
        // Once the hiding is done: a modal window still open is the one that takes the keys.
        QTimer::singleShot(0, this, [window = QPointer<QWidget>(window), opener] {
            if (window && window->isVisible()) return;  // shown again meanwhile
            QWindow* next = opener;
            if (QWidget* modal = QApplication::activeModalWidget()) next = modal->windowHandle();
            if (!next || !next->isVisible() || next->isActive()) return;
            next->raise();
            next->requestActivate();
        });
    }

    QHash<const QWidget*, QPointer<QWindow>> openers_;
};

}  // namespace

void keepFocusAcrossWindows(QObject* owner) { qApp->installEventFilter(new FocusKeeper(owner)); }

}  // namespace zenkora
