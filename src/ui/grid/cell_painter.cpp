#include "ui/grid/cell_painter.h"

#include <QFontMetrics>
#include <algorithm>
#include <QImage>
#include <QStringList>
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

// Parts of a label to break it into lines: after each ", " or, failing that, between words.
QStringList labelParts(const QString& text, bool atCommas) {
    QStringList out = text.split(atCommas ? QStringLiteral(", ") : QStringLiteral(" "), Qt::SkipEmptyParts);
    if (atCommas)
        for (int i = 0; i + 1 < out.size(); ++i) out[i] += QLatin1Char(',');
    return out;
}

}  // namespace

bool CellPainter::lineFits(const CellLine& line) const {
    const QFontMetrics fm(line.font);
    // The descent counts: the tails of g and y are part of the label.
    return line.at.x() >= line.room.left() && line.at.x() + fm.horizontalAdvance(line.text) <= line.room.right() + 1 &&
           line.at.y() >= line.room.top() && line.at.y() + fm.height() <= line.room.bottom() + 1;
}

const QFont& CellPainter::fontFor(int roomHeight) const {
    if (roomHeight == roomHeight_) return roomFont_;
    roomHeight_ = roomHeight;
    roomFont_ = font_;
    // A half-hour strip is lower than the full font: a pixel or two less lets its letters
    // show whole, the tails under the line included.
    while (QFontMetrics(roomFont_).height() > roomHeight && roomFont_.pixelSize() > 8)
        roomFont_.setPixelSize(roomFont_.pixelSize() - 1);
    return roomFont_;
}

std::vector<CellLine> CellPainter::lines(const Bulak& b, QSize cell) const {
    if (b.matn.empty() || b.segment >= bulaklarSoni) return {};
    const QString text = QString::fromStdString(b.matn);
    const QRect room = segmentRoom(b.segment, cell);
    // Both halves write in one font, the one the lower (and lower-lying) half holds whole.
    const QFont& font = b.segment >= 6 ? fontFor(segmentRoom(12, cell).height()) : font_;
    const QFontMetrics fm(font);
    const Nuqta anchor = matnNuqtasi(b.segment, cell.width());
    const Nuqta q = qulfNuqtasi(b.segment, cell.width());
    const QRect flag = b.qulf ? QRect(q.x, q.y, 11, 11) : QRect();
    auto line = [&](const QString& s, int y) {
        CellLine l{s, QPoint(anchor.x, y), room, font};
        // The lock mark covers whatever text runs under it.
        if (b.qulf && y < flag.bottom() + 1 && y + fm.height() > flag.top() && flag.right() >= anchor.x)
            l.room.setRight(std::min(l.room.right(), flag.left() - 1));
        return l;
    };
    std::vector<CellLine> one{line(text, anchor.y)};
    if (lineFits(one.front()) || b.segment >= 6) return one;
    // Full height: the label goes on as many lines as the segment holds, centred on it.
    const int most = 1 + std::max(0, room.height() - fm.height()) / fm.lineSpacing();
    for (bool atCommas : {true, false}) {
        const QStringList parts = labelParts(text, atCommas);
        if (parts.size() < 2) continue;
        QStringList rows{parts.front()};
        for (int i = 1; i < parts.size(); ++i) {
            const QString longer = rows.back() + QLatin1Char(' ') + parts[i];
            if (lineFits(line(longer, room.top()))) rows.back() = longer;
            else rows << parts[i];
        }
        if (rows.size() > most) continue;
        const int block = fm.height() + (int(rows.size()) - 1) * fm.lineSpacing();
        const int top = room.top() + std::max(0, (room.height() - block) / 2);
        std::vector<CellLine> wrapped;
        bool whole = true;
        for (int i = 0; i < rows.size(); ++i) {
            wrapped.push_back(line(rows[i], top + i * fm.lineSpacing()));
            whole = whole && lineFits(wrapped.back());
        }
        if (whole) return wrapped;
    }
    return one;
}

bool CellPainter::fits(const KatakRasmi& r, QSize cell) const {
    for (const Bulak& b : r)
        for (const CellLine& l : lines(b, cell))
            if (!lineFits(l)) return false;
    return true;
}

int CellPainter::neededWidth(const KatakRasmi& r, QSize cell) const {
    // Wider than any screen: a label that needs more is left cut rather than searched for.
    constexpr int widest = 4000;
    auto fitsAt = [&](const Bulak& b, int width) {
        for (const CellLine& l : lines(b, QSize(width, cell.height())))
            if (!lineFits(l)) return false;
        return true;
    };
    int need = std::max(1, cell.width());
    for (const Bulak& b : r) {
        if (b.matn.empty() || fitsAt(b, need)) continue;
        int fails = need, works = std::min(widest, 2 * need + 64);
        while (!fitsAt(b, works) && works < widest) fails = works, works = std::min(widest, 2 * works);
        if (!fitsAt(b, works)) continue;
        while (works - fails > 1) {
            const int middle = (fails + works) / 2;
            (fitsAt(b, middle) ? works : fails) = middle;
        }
        need = works;
    }
    // The halves and thirds are rounded: one label's width may leave another a pixel short.
    while (need < widest && !fits(r, QSize(need, cell.height()))) ++need;
    return need;
}

void CellPainter::paint(QPainter& p, QPoint origin, QSize cell, const KatakRasmi& r,
                        const HolatRanglari& ranglar) const {
    const int katakeni = cell.width();
    const int W = katakeni + 3;
    p.save();
    p.setClipRect(QRect(origin, QSize(W, 31)), Qt::IntersectClip);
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
            const QFontMetrics fm(l.font);
            p.setFont(l.font);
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
