/*
 * Paints each toolbar picture into a 32 by 32 transparent pixmap with antialiasing and wraps it in
 * an icon; the close cross instead comes from the application style. The pictures are built from a
 * few shared pieces: a ruled sheet, a round badge with a sign, a pencil, a printer, a padlock and
 * a person. draw() layers these in a fixed order for each ToolIcon, so a later piece covers an
 * earlier one. Each piece sets its own pen and brush before drawing, so pieces combine in any
 * order without carrying state over, and the pieces that translate or rotate save and restore the
 * painter.
 */
#include "ui/widgets/tool_icons.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>

namespace zenkora {

namespace {

// The outline colour shared by the pieces and by several of the pictures drawn directly in draw().
const QColor ink(45, 60, 95);

// A page 20 by 26 at (6,3) with ruled lines at y 9, 13, 17 and 21, the loop stepping by 4 up to
// 21. The add, change, remove, create and check pictures start from it.
void sheet(QPainter& g) {
    g.setPen(QPen(ink, 1.5));
    g.setBrush(QColor(252, 252, 255));
    g.drawRoundedRect(QRectF(6, 3, 20, 26), 2, 2);
    g.setPen(QPen(QColor(170, 180, 200), 1.2));
    for (int y = 9; y <= 21; y += 4) g.drawLine(QPointF(10, y), QPointF(22, y));
}

// A disc 16 wide in the lower right corner, from 15 to 31 and centred at (23,23), with a white
// sign drawn round that centre. Any sign other than "+", "x" or "v" leaves the disc empty. It is
// drawn after the sheet or the person, so it covers their corner.
void badge(QPainter& g, const QColor& colour, const QString& sign) {
    g.setPen(Qt::NoPen);
    g.setBrush(colour);
    g.drawEllipse(QRectF(15, 15, 16, 16));
    g.setPen(QPen(Qt::white, 2.6, Qt::SolidLine, Qt::RoundCap));
    if (sign == "+") {
        g.drawLine(QPointF(23, 18.5), QPointF(23, 27.5));
        g.drawLine(QPointF(18.5, 23), QPointF(27.5, 23));
    } else if (sign == "x") {
        g.drawLine(QPointF(19.5, 19.5), QPointF(26.5, 26.5));
        g.drawLine(QPointF(26.5, 19.5), QPointF(19.5, 26.5));
    } else if (sign == "v") {
        g.drawLine(QPointF(18.5, 23), QPointF(22, 26.5));
        g.drawLine(QPointF(22, 26.5), QPointF(27.5, 19.5));
    }
}

// Drawn in a frame moved to (17,27) and turned 45 degrees anticlockwise. The tip sits at the
// frame's origin near the sheet's lower middle, and the body runs up to the right. Save and
// restore keep the turn from reaching later drawing.
void pencil(QPainter& g) {
    g.save();
    g.translate(17, 27);
    g.rotate(-45);
    g.setPen(QPen(ink, 1.2));
    g.setBrush(QColor(240, 200, 90));
    g.drawRect(QRectF(5, -3, 16, 6));
    g.setBrush(QColor(240, 220, 180));
    QPolygonF tip;
    tip << QPointF(0, 0) << QPointF(5, -3) << QPointF(5, 3);
    g.drawPolygon(tip);
    g.setBrush(QColor(230, 120, 140));
    g.drawRect(QRectF(21, -3, 4, 6));
    g.restore();
}

// Paper at the top, then the body over it, then the lower paper drawn over the body, and a small
// green point at the body's right.
void printer(QPainter& g) {
    g.setPen(QPen(ink, 1.5));
    g.setBrush(Qt::white);
    g.drawRect(QRectF(9, 3, 14, 10));
    g.setBrush(QColor(150, 165, 190));
    g.drawRoundedRect(QRectF(3, 11, 26, 12), 3, 3);
    g.setBrush(Qt::white);
    g.drawRect(QRectF(9, 19, 14, 10));
    g.setPen(QPen(QColor(120, 200, 120), 2));
    g.drawPoint(QPointF(25, 15));
}

// The shackle runs up the left side and over a half circle, sweeping from 180 to 0 degrees. When
// locked it also comes down the right side to the body at y 15; when open that end stays raised at
// y 10, and the body is green instead of amber.
void padlock(QPainter& g, bool open) {
    g.setPen(QPen(ink, 2.4));
    g.setBrush(Qt::NoBrush);
    QPainterPath shackle;
    shackle.moveTo(10, 15);
    shackle.lineTo(10, 10);
    shackle.arcTo(QRectF(10, 4, 12, 12), 180, -180);
    if (!open) shackle.lineTo(22, 15);
    g.drawPath(shackle);
    g.setPen(QPen(ink, 1.2));
    g.setBrush(open ? QColor(120, 190, 120) : QColor(230, 175, 60));
    g.drawRoundedRect(QRectF(6, 14, 20, 15), 2, 2);
    g.setBrush(ink);
    g.drawEllipse(QRectF(14.5, 19, 3, 3));
}

// A head circle above shoulders, drawn as one curve closed along the bottom edge.
void person(QPainter& g) {
    g.setPen(QPen(ink, 1.2));
    g.setBrush(QColor(120, 150, 210));
    g.drawEllipse(QRectF(10, 3, 12, 12));
    QPainterPath body;
    body.moveTo(4, 30);
    body.cubicTo(4, 16, 28, 16, 28, 30);
    body.closeSubpath();
    g.drawPath(body);
}

// Starts from a transparent pixmap so that only the painted shapes show on any toolbar background.
// g.end() finishes the painting before the pixmap is returned.
QPixmap draw(ToolIcon icon) {
    QPixmap p(32, 32);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    switch (icon) {
    case ToolIcon::add: sheet(g); badge(g, QColor(60, 160, 70), "+"); break;
    case ToolIcon::change: sheet(g); pencil(g); break;
    case ToolIcon::remove: sheet(g); badge(g, QColor(210, 60, 55), "x"); break;
    case ToolIcon::print: printer(g); break;
    // Eight short rays 45 degrees apart, each from 2 to 7 pixels out round (23,23), the same spot
    // the badge uses on other pictures.
    case ToolIcon::create: {
        sheet(g);
        g.setPen(QPen(QColor(230, 170, 30), 2));
        for (int i = 0; i < 8; ++i) {
            g.save();
            g.translate(23, 23);
            g.rotate(i * 45);
            g.drawLine(QPointF(2, 0), QPointF(7, 0));
            g.restore();
        }
        break;
    }
    case ToolIcon::vacancy: person(g); badge(g, QColor(60, 160, 70), "+"); break;
    // An eraser of two coloured halves tilted 35 degrees anticlockwise, above a line at the
    // bottom.
    case ToolIcon::clear: {
        g.save();
        g.translate(16, 17);
        g.rotate(-35);
        g.setPen(QPen(ink, 1.2));
        g.setBrush(QColor(235, 120, 130));
        g.drawRoundedRect(QRectF(-11, -6, 13, 12), 2, 2);
        g.setBrush(QColor(120, 150, 220));
        g.drawRoundedRect(QRectF(2, -6, 10, 12), 2, 2);
        g.restore();
        g.setPen(QPen(QColor(170, 180, 200), 1.5));
        g.drawLine(QPointF(4, 29), QPointF(28, 29));
        break;
    }
    case ToolIcon::copy:
        g.setPen(QPen(ink, 1.5));
        g.setBrush(QColor(230, 235, 250));
        g.drawRoundedRect(QRectF(4, 3, 16, 20), 2, 2);
        g.setBrush(QColor(252, 252, 255));
        g.drawRoundedRect(QRectF(12, 9, 16, 20), 2, 2);
        break;
    case ToolIcon::check: sheet(g); badge(g, QColor(50, 120, 200), "v"); break;
    case ToolIcon::transfer:
        person(g);
        g.setPen(QPen(QColor(40, 140, 60), 3, Qt::SolidLine, Qt::RoundCap));
        g.drawLine(QPointF(17, 24), QPointF(29, 24));
        g.drawLine(QPointF(29, 24), QPointF(25, 20));
        g.drawLine(QPointF(29, 24), QPointF(25, 28));
        break;
    case ToolIcon::lock: padlock(g, false); break;
    case ToolIcon::unlock: padlock(g, true); break;
    case ToolIcon::search:
        g.setPen(QPen(ink, 3, Qt::SolidLine, Qt::RoundCap));
        g.drawLine(QPointF(19, 19), QPointF(28, 28));
        g.setPen(QPen(ink, 2));
        g.setBrush(QColor(200, 225, 250));
        g.drawEllipse(QRectF(4, 4, 17, 17));
        break;
    case ToolIcon::enlarge:
        g.setPen(QPen(ink, 1.5));
        g.setBrush(QColor(240, 244, 252));
        g.drawRect(QRectF(4, 6, 24, 20));
        g.fillRect(QRectF(4, 6, 24, 5), QColor(70, 110, 190));
        g.setPen(QPen(QColor(40, 140, 60), 2.2, Qt::SolidLine, Qt::RoundCap));
        g.drawLine(QPointF(10, 21), QPointF(22, 14));
        g.drawLine(QPointF(22, 14), QPointF(17, 14));
        g.drawLine(QPointF(22, 14), QPointF(22, 19));
        break;
    case ToolIcon::help:
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(50, 120, 200));
        g.drawEllipse(QRectF(3, 3, 26, 26));
        g.setPen(Qt::white);
        g.setFont(QFont("Sans Serif", 14, QFont::Bold));
        g.drawText(QRectF(3, 3, 26, 26), Qt::AlignCenter, "?");
        break;
    }
    g.end();
    return p;
}

}  // namespace

// Draws the picture anew on each call; nothing is kept between calls.
QIcon toolIcon(ToolIcon icon) { return QIcon(draw(icon)); }

// The style's standard title-bar close icon, taken from the running application.
QIcon windowCloseIcon() { return QApplication::style()->standardIcon(QStyle::SP_TitleBarCloseButton); }

}  // namespace zenkora
