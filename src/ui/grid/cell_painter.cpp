#include "ui/grid/cell_painter.h"

#include <QFontMetrics>
#include <algorithm>
#include <QImage>
#include <QPainter>

namespace zenkora {

namespace {

const QColor chegaraRangi(192, 192, 192);
const QColor oqChiziqRangi(254, 254, 254);

bool shaffof(const QColor& c) { return c.rgb() == qRgb(255, 255, 255); }

}  // namespace

const QImage& bayroqcha() {
    static const QImage mark = [] {
        QImage img(11, 11, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setPen(QColor(40, 40, 40));
        p.drawLine(1, 0, 1, 10);                   // the pole
        p.fillRect(2, 1, 7, 5, QColor(220, 30, 30));  // the cloth
        p.setPen(QColor(140, 10, 10));
        p.drawLine(2, 5, 8, 5);
        return img;
    }();
    return mark;
}

CellPainter::CellPainter() {
    // A fixed pixel size keeps the labels inside their 15-row strips on every screen.
    font_.setPixelSize(12);
}

namespace {

// What a segment leaves for text: inside its border lines and inside the cell.
QRect segmentRoom(int segment, QSize cell) {
    const Tortburchak t = bulakChegarasi(segment, cell.width());
    const QRect inside(QPoint(t.chap + 1, t.yuqori + 1), QPoint(t.ung - 2, t.past - 2));
    return inside & QRect(QPoint(1, 1), cell);
}

}  // namespace

std::vector<CellLine> CellPainter::lines(const Bulak& b, QSize cell) const {
    if (b.matn.empty() || b.segment >= bulaklarSoni) return {};
    const QString text = QString::fromStdString(b.matn);
    const QFontMetrics fm(font_);
    const QRect room = segmentRoom(b.segment, cell);
    const Nuqta anchor = matnNuqtasi(b.segment, cell.width());
    const Nuqta q = qulfNuqtasi(b.segment, cell.width());
    const QRect flag = b.qulf ? QRect(q.x, q.y, 11, 11) : QRect();
    auto line = [&](const QString& s, int y) {
        CellLine l{s, QPoint(anchor.x, y), room, font_};
        // The lock mark covers whatever text runs under it.
        if (b.qulf && y < flag.bottom() + 1 && y + fm.height() > flag.top() && flag.right() >= anchor.x)
            l.room.setRight(std::min(l.room.right(), flag.left() - 1));
        return l;
    };
    return {line(text, anchor.y)};
}

void CellPainter::paint(QPainter& p, QPoint origin, QSize cell, const KatakRasmi& r,
                        const HolatRanglari& ranglar) const {
    const int katakeni = cell.width();
    const int W = katakeni + 3;
    p.save();
    p.setClipRect(QRect(origin, QSize(W, 31)), Qt::IntersectClip);
    p.setFont(font_);
    const QFontMetrics fm(font_);
    for (const Bulak& b : r) {
        const Tortburchak t = bulakChegarasi(b.segment, katakeni);
        if (t.ung <= t.chap) continue;
        const QColor& rang = ranglar[std::min<std::size_t>(b.holat, katakHolatlariSoni - 1)];
        const QRect box(origin.x() + t.chap, origin.y() + t.yuqori, t.ung - t.chap, t.past - t.yuqori);
        if (!shaffof(rang)) p.fillRect(box, rang);
        p.setPen(chegaraRangi);
        p.setBrush(Qt::NoBrush);
        p.drawRect(box.adjusted(0, 0, -1, -1));
        if (b.matn.empty()) continue;
        p.setPen(Qt::black);
        for (const CellLine& l : lines(b, cell)) {
            const QRect textBox(origin + l.at, QSize(fm.horizontalAdvance(l.text), fm.height()));
            if (!shaffof(rang)) p.fillRect(textBox, rang);
            p.drawText(textBox, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, l.text);
        }
        if (b.qulf) {
            const Nuqta q = qulfNuqtasi(b.segment, katakeni);
            p.drawImage(origin + QPoint(q.x, q.y), bayroqcha());
        }
    }
    if (r.oqChiziq >= 0) {
        p.setPen(oqChiziqRangi);
        p.drawLine(origin + QPoint(r.oqChiziq, 0), origin + QPoint(r.oqChiziq, 30));
    }
    if (r.qoraChiziq >= 0) {
        p.setPen(Qt::black);
        p.drawLine(origin + QPoint(r.qoraChiziq, 0), origin + QPoint(r.qoraChiziq, 30));
    }
    p.restore();
}

}  // namespace zenkora
