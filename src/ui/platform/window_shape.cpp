/*
 * Shapes and moves borderless windows: setRoundedShape clips a window to a rounded rectangle
 * through its mask, and moveWindowByPressing fits a widget with a filter that hands each left
 * press on it to the window system as a move of its top-level window.
 */
#include "ui/platform/window_shape.h"

#include <QEvent>
#include <QMouseEvent>
#include <QObject>
#include <QPainterPath>
#include <QPolygon>
#include <QRegion>
#include <QWidget>
#include <QWindow>

namespace zenkora {

void setRoundedShape(QWidget* window, int width, int height, int cornerDiameter) {
    QPainterPath path;
    // The radius is half the diameter: a diameter of 20 gives corners of radius 10.
    path.addRoundedRect(QRectF(0, 0, width, height), cornerDiameter / 2.0, cornerDiameter / 2.0);
    // The mask is built from the path's filled polygon in whole pixels, so the rounded edge is
    // stepped rather than smoothed.
    window->setMask(QRegion(path.toFillPolygon().toPolygon()));
}

namespace {

class MoveOnPress : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonPress) return false;
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton) return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget) return false;
        QWindow* handle = widget->window()->windowHandle();
        // Platforms without system moves (offscreen) simply leave the window where it is.
        if (handle) handle->startSystemMove();
        // The press is never swallowed: the widget still gets it after the move has begun.
        return false;
    }
};

}  // namespace

void moveWindowByPressing(QWidget* part) {
    if (!part) return;
    // The filter is a child of the part, so it is deleted along with the part.
    part->installEventFilter(new MoveOnPress(part));
}

}  // namespace zenkora
