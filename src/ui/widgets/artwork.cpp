/*
 * Supplies the program's pictures. The splash and the product picture are loaded from the media
 * folder when their file is there, and are otherwise painted around drawEmblem, a framed grid of
 * coloured cells. programIcon wraps the product picture, so it follows the same choice between
 * file and painting.
 */
#include "ui/widgets/artwork.h"

#include <QIcon>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "texts/texts.h"
#include "ui/platform/media_paths.h"
#include "ui/widgets/qt_text.h"

namespace zenkora {

namespace {

// A small timetable: a grid of coloured lesson cells, the program's emblem.
void drawEmblem(QPainter& g, const QRectF& r) {
    // Saving and restoring the painter keeps the caller's pen, brush and hints, which
    // splashPicture still relies on for its text.
    g.save();
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(40, 60, 120), r.width() / 40));
    g.setBrush(QColor(250, 250, 255));
    // The pen width and corner radius scale with the width: for r 104 wide, the pen is 2.6 and the
    // radius 10.4.
    g.drawRoundedRect(r, r.width() / 10, r.width() / 10);
    const QRectF header(r.left(), r.top(), r.width(), r.height() / 5);
    QPainterPath top;
    // The header band is the top fifth, filled as a rounded path so its top corners follow the
    // frame's rounding.
    top.addRoundedRect(header, r.width() / 10, r.width() / 10);
    g.fillPath(top, QColor(70, 110, 190));
    const QColor cells[] = {QColor(120, 190, 120), QColor(240, 190, 90), QColor(120, 160, 230),
                            QColor(230, 120, 120), QColor(250, 250, 255)};
    const int cols = 4, rows = 3;
    // The grid fills 84% of the width and 62% of the height. For a 104 square each slot is 21.84
    // by about 21.49, and each cell is drawn at 86% by 80% of its slot to leave gaps.
    const double cw = (r.width() * 0.84) / cols, ch = (r.height() * 0.62) / rows;
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col) {
            QRectF cell(r.left() + r.width() * 0.08 + col * cw, r.top() + r.height() * 0.28 + row * ch, cw * 0.86,
                        ch * 0.8);
            g.setPen(Qt::NoPen);
            // (row*3 + col*2) % 5 picks one of five colours: row 0 gives 0, 2, 4, 1 and row 1
            // gives 3, 0, 2, 4.
            g.setBrush(cells[(row * 3 + col * 2) % 5]);
            g.drawRoundedRect(cell, 3, 3);
        }
    g.restore();
}

}  // namespace

QPixmap splashPicture(const Texts& tx, QSize size) {
    QPixmap file(mediaPath("rasmlar/splash.png"));
    // The file is stretched to exactly `size`, ignoring its aspect ratio.
    if (!file.isNull()) return file.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    QPixmap p(size);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(64, 98, 170));
    sky.setColorAt(1, QColor(28, 45, 95));
    g.fillRect(p.rect(), sky);
    // The emblem is a fixed 104 px square whatever `size` is, and the text starts at x 150, to its
    // right.
    drawEmblem(g, QRectF(28, 40, 104, 104));
    g.setPen(Qt::white);
    QFont big("Sans Serif", 26, QFont::Bold);
    g.setFont(big);
    g.drawText(QRectF(150, 48, size.width() - 160, 44), Qt::AlignLeft | Qt::AlignVCenter,
               tx.edition == Edition::ru ? QStringLiteral("Зенкора") : QStringLiteral("Zenkora"));
    QFont small("Sans Serif", 12);
    g.setFont(small);
    g.setPen(QColor(220, 230, 255));
    // section(' ', 1) drops the first word of the program's name and keeps the rest; a name
    // without a space gives an empty caption.
    const QString caption = q(tx.shell.dasturNomi).section(' ', 1);
    g.drawText(QRectF(152, 92, size.width() - 160, 24), Qt::AlignLeft | Qt::AlignVCenter, caption);
    g.setPen(QColor(180, 195, 235));
    g.setFont(QFont("Sans Serif", 9));
    g.drawText(QRectF(152, 140, size.width() - 160, 20), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Kelvaron"));
    // Painting is ended before the pixmap is returned.
    g.end();
    return p;
}

QPixmap productPicture() {
    QPixmap file(mediaPath("rasmlar/mahsulot.png"));
    // The aspect ratio is kept, so a file that is not square comes out with one side under 128.
    if (!file.isNull()) return file.scaled(128, 128, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPixmap p(128, 128);
    // The emblem's rounded corners leave areas unpainted, so these stay transparent.
    p.fill(Qt::transparent);
    QPainter g(&p);
    drawEmblem(g, QRectF(6, 6, 116, 116));
    g.end();
    return p;
}

// The icon is built anew from productPicture on each call.
QIcon programIcon() { return QIcon(productPicture()); }

}  // namespace zenkora
