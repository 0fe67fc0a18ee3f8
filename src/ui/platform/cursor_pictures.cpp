/*
 * Draws the program's fallback cursors into 32-pixel transparent pixmaps with antialiased QPainter
 * shapes, and wraps each in a QCursor whose hot spot is the point that matters in the drawing.
 * cursorPicture maps a slot number to one of these painters. The shared helpers give the blank
 * canvas and the arrow outline, which both the plain arrows and the drop cursors draw.
 */
#include "ui/platform/cursor_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace zenkora {

namespace {

// Every picture is this many pixels square, and each hot spot below lies inside it.
constexpr int side = 32;

QPixmap blank() {
    QPixmap p(side, side);
    // A transparent start lets everything outside the drawn shape show through.
    p.fill(Qt::transparent);
    return p;
}

// The classic pointer, its tip at (1, 1).
void drawArrow(QPainter& g, const QColor& fill) {
    QPainterPath path;
    path.moveTo(1, 1);
    path.lineTo(1, 19);
    path.lineTo(5.5, 14.5);
    path.lineTo(9, 22);
    path.lineTo(12, 20.5);
    path.lineTo(8.5, 13.5);
    path.lineTo(14.5, 13.5);
    path.closeSubpath();
    g.setPen(QPen(Qt::black, 1));
    g.setBrush(fill);
    g.drawPath(path);
}

// A pencil whose point is at (1, 30).
QCursor pencil(const QColor& body) {
    QPixmap p = blank();
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    // The painter is moved to the point and turned, so the pencil is drawn along the x axis from
    // its point outwards; the -45 degree turn makes it run up and to the right on screen.
    g.translate(1, 30);
    g.rotate(-45);
    g.setPen(QPen(Qt::black, 1));
    g.setBrush(QColor(240, 215, 160));
    QPolygonF tip;
    tip << QPointF(0, 0) << QPointF(7, -3.5) << QPointF(7, 3.5);
    g.drawPolygon(tip);
    g.setBrush(body);
    // The body starts at the tip's base (x = 7), runs 24 long and is 7 high, centred on the axis
    // like the tip.
    g.drawRect(QRectF(7, -3.5, 24, 7));
    // Painting ends before the pixmap goes into the cursor.
    g.end();
    return QCursor(p, 1, 30);
}

QCursor busy() {
    QPixmap p = blank();
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(40, 40, 90), 2));
    g.setBrush(QColor(230, 235, 250));
    QPolygonF glass;
    // The two triangles of the glass meet at (16, 16), which is also the hot spot.
    glass << QPointF(8, 3) << QPointF(24, 3) << QPointF(16, 16) << QPointF(24, 29) << QPointF(8, 29)
          << QPointF(16, 16);
    g.drawPolygon(glass);
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(220, 160, 40));
    QPolygonF sand;
    // The sand fills only the lower bulb, from its floor at y = 27 up to y = 20.
    sand << QPointF(11, 27) << QPointF(21, 27) << QPointF(16, 20);
    g.drawPolygon(sand);
    g.end();
    return QCursor(p, 16, 16);
}

QCursor arrow(const QColor& fill) {
    QPixmap p = blank();
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    drawArrow(g, fill);
    g.end();
    return QCursor(p, 1, 1);
}

QCursor hand(const QColor& fill) {
    QPixmap p = blank();
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(Qt::black, 1));
    g.setBrush(fill);
    QPainterPath path;
    path.addRoundedRect(QRectF(9, 1, 5, 16), 2.5, 2.5);         // pointing finger
    path.addRoundedRect(QRectF(6, 13, 17, 15), 4, 4);           // palm
    path.addRoundedRect(QRectF(14, 10, 4, 8), 2, 2);            // folded fingers
    path.addRoundedRect(QRectF(18, 11, 4, 8), 2, 2);
    // Winding fill followed by simplified() merges the overlapping rectangles into one outline, so
    // no inner edges are stroked where finger, palm and knuckles overlap.
    path.setFillRule(Qt::WindingFill);
    g.drawPath(path.simplified());
    g.end();
    // The finger spans x 9..14 from y = 1, so (11, 1) is its tip.
    return QCursor(p, 11, 1);
}

// The drop cursors: a pointer beside a cell whose upper (odd week), lower (even week)
// or both halves are filled.
QCursor dropCursor(bool upper, bool lower) {
    QPixmap p = blank();
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    drawArrow(g, Qt::white);
    // The cell runs from 14 to 30 on both axes, inside the 32-pixel canvas; its middle line is at
    // y = 22.
    const QRectF cell(14, 14, 16, 16);
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(40, 110, 200));
    // The halves are filled before the outline, so the black frame and middle line stay on top.
    if (upper) g.drawRect(QRectF(cell.left(), cell.top(), cell.width(), cell.height() / 2));
    if (lower) g.drawRect(QRectF(cell.left(), cell.center().y(), cell.width(), cell.height() / 2));
    g.setPen(QPen(Qt::black, 1));
    g.setBrush(Qt::NoBrush);
    g.drawRect(cell);
    g.drawLine(QPointF(cell.left(), cell.center().y()), QPointF(cell.right(), cell.center().y()));
    g.end();
    return QCursor(p, 1, 1);
}

}  // namespace

QCursor cursorPicture(int slot) {
    // Slots 4 and 5 draw the same arrow, and so do 7 and 8.
    const QColor lively(255, 250, 205);  // the "blinking" variants are told apart by a warm tint
    switch (slot) {
    case 1: return pencil(QColor(60, 120, 220));
    case 2: return pencil(QColor(210, 50, 50));
    case 3: return busy();
    case 4: return arrow(lively);
    case 5: return arrow(lively);
    case 6: return hand(lively);
    case 7: return arrow(Qt::white);
    case 8: return arrow(Qt::white);
    case 9: return hand(Qt::white);
    // Slot 10 fills the lower half, 11 the upper half and 12 both.
    case 10: return dropCursor(false, true);
    case 11: return dropCursor(true, false);
    case 12: return dropCursor(true, true);
    // Slot 0 and any number outside 1..12 get Qt's standard arrow.
    default: return QCursor(Qt::ArrowCursor);
    }
}

}  // namespace zenkora
