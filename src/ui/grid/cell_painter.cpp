#include "ui/grid/cell_painter.h"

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

void CellPainter::paint(QPainter& p, QPoint origin, int katakeni, const KatakRasmi& r,
                        const HolatRanglari& ranglar) const {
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
        const QString matn = QString::fromStdString(b.matn);
        const Nuqta m = matnNuqtasi(b.segment, katakeni);
        const QRect textBox(origin.x() + m.x, origin.y() + m.y, fm.horizontalAdvance(matn), fm.height());
        if (!shaffof(rang)) p.fillRect(textBox, rang);
        p.setPen(Qt::black);
        p.drawText(textBox, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, matn);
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
