/*
 * Turns one cell of a class, teacher or room grid, or of the placement overlay, into a KatakRasmi:
 * an ordered list of numbered segments, each with a state, a label and a lock flag. It also maps a
 * segment number to its rectangle and to its text and lock positions. Each painter first clears
 * the picture with tozala and then adds segments back to front, so a later segment covers an
 * earlier one. Lookups go through small helpers that give null or empty text for unknown lessons,
 * classes, teachers, rooms or cells. The overlay records verdicts through Imkoniyat, where each
 * test skips parts already decided, so the order of the calls sets the priority.
 */
#include "engine/grid/cell_picture.h"

#include <cmath>

#include "engine/grid/cells.h"

namespace zenkora {

void KatakRasmi::qush(int segment, int holat, std::string matn, bool qulf) {
    if (soni >= sigim) return;  // more segments than any rule paints: keep the first ones
    // soni advances only after the slot is taken, so begin..end always spans exactly the added
    // segments.
    Bulak& b = bulaklar[static_cast<std::size_t>(soni++)];
    b.segment = static_cast<uint8_t>(segment);
    b.holat = static_cast<uint8_t>(holat);
    b.qulf = qulf;
    b.matn = std::move(matn);
}

// std::nearbyint rounds in the current floating-point mode, which by default is to nearest with
// ties to even: 31.5 gives 32 and 20.5 gives 20.
int juftgaYaxlitla(double x) { return static_cast<int>(std::nearbyint(x)); }

namespace {

// Column bands of the six segment shapes: whole, left half, right half, thirds.
struct Ustun {
    // chap and ung bound the columns, with ung exclusive; matn and qulf are the x positions of the
    // text and the lock mark.
    int chap, ung, matn, qulf;
};

// For k = 60: W = 63, H = 32, T = 21, k2 = 30, k3 = 20. The halves span 0..33 and 32..63 and share
// column 32. The thirds span 0..22, 21..43 and 42..63. The lock x is 50 for right-edge segments,
// 20 for the left half, 10 for the left third and 30 for the middle third.
Ustun ustun(int shakl, int k) {
    const int W = k + 3;
    const int H = juftgaYaxlitla(W / 2.0);
    const int T = juftgaYaxlitla(W / 3.0);
    const int k2 = juftgaYaxlitla(k / 2.0), k3 = juftgaYaxlitla(k / 3.0);
    switch (shakl) {
        case 0: return {0, W, 2, k - 10};
        case 1: return {0, H + 1, 2, k2 - 10};
        case 2: return {H, W, H + 2, k - 10};
        case 3: return {0, T + 1, 2, k3 - 10};
        case 4: return {T, 2 * T + 1, T + 2, 2 * k3 - 10};
        default: return {2 * T, W, 2 * T + 2, k - 10};
    }
}

bool bulakmi(int segment) { return segment >= 0 && segment < bulaklarSoni; }

}  // namespace

Tortburchak bulakChegarasi(int segment, int katakeni) {
    if (!bulakmi(segment)) return {};
    const Ustun u = ustun(segment % 6, katakeni);
    // segment / 6 picks the row band: full 0..31, upper 0..16, lower 15..31. The two strips share
    // row 15, just as neighbouring columns share a border.
    static constexpr int yuqori[] = {0, 0, 15}, past[] = {31, 16, 31};
    return {u.chap, yuqori[segment / 6], u.ung, past[segment / 6]};
}

Nuqta matnNuqtasi(int segment, int katakeni) {
    if (!bulakmi(segment)) return {};
    // The text row is 8 at full height, 1 in the upper strip and 16 in the lower.
    static constexpr int qator[] = {8, 1, 16};
    return {ustun(segment % 6, katakeni).matn, qator[segment / 6]};
}

Nuqta qulfNuqtasi(int segment, int katakeni) {
    if (!bulakmi(segment)) return {};
    // The lock row is 1 for both full-height and upper segments, so a full-height lock sits at the
    // top rather than beside the text.
    static constexpr int qator[] = {1, 1, 16};
    return {ustun(segment % 6, katakeni).qulf, qator[segment / 6]};
}

namespace {

// Segments of a half: the strip of the half (odd upper, even lower), offset by the shape.
int strip(Xafta h) { return h == toq ? 6 : 12; }

const fantype* fanOf(const School& s, int dars, int guruh) {
    const darstype* d = darsi(s, dars);
    // The group is range-checked before indexing. A subject outside 1..bound gives null, so the
    // name helpers return empty text.
    if (!d || guruh < 1 || guruh > maxGuruh) return nullptr;
    const int f = d->guruhlar[static_cast<std::size_t>(guruh)].fan;
    return f >= 1 && f <= sigim(s.fansoni, s.fanbaza.size()) ? &s.fanbaza[static_cast<std::size_t>(f)] : nullptr;
}
std::string fanNomi(const School& s, int dars, int guruh) {
    const fantype* f = fanOf(s, dars, guruh);
    return f ? f->nomi : std::string();
}
std::string fanQisqa(const School& s, int dars, int guruh) {
    const fantype* f = fanOf(s, dars, guruh);
    return f ? f->qisqanomi : std::string();
}
std::string sinfNomi(const School& s, int sinf) {
    const sinftype* c = sinfi(s, sinf);
    return c ? c->nomi : std::string();
}
std::string darsSinfi(const School& s, int dars) {
    const darstype* d = darsi(s, dars);
    return d ? sinfNomi(s, d->sinf) : std::string();
}
std::string familiyasi(const School& s, int ustoz) {
    const ustoztype* t = ustozi(s, ustoz);
    return t ? t->familiya : std::string();
}
int guruhUstozi(const School& s, int dars, int guruh) {
    const darstype* d = darsi(s, dars);
    return d && guruh >= 1 && guruh <= maxGuruh ? d->guruhlar[static_cast<std::size_t>(guruh)].ustoz : 0;
}
// ", " and the room's name; empty for no room.
std::string xonaQismi(const School& s, int xona) {
    const xonatype* x = xona != 0 ? xonasi(s, xona) : nullptr;
    return x ? ", " + x->nomi : std::string();
}

const sinfsoattype* sinfKatak(const School& s, int sinf, int kun, int soat) {
    const sinftype* c = sinfi(s, sinf);
    return c && katakBor(kun, soat) ? &c->jadval[static_cast<std::size_t>(kun)][static_cast<std::size_t>(soat)] : nullptr;
}
const kuntype* ustozKuni(const School& s, int ustoz, int kun) {
    const ustoztype* t = ustozi(s, ustoz);
    return t && katakBor(kun, 0) ? &t->jadval[static_cast<std::size_t>(kun)] : nullptr;
}
const soattype* xonaSoati(const School& s, int xona, int kun, int soat) {
    const xonatype* x = xonasi(s, xona);
    return x && katakBor(kun, soat) ? &x->jadval[static_cast<std::size_t>(kun)].soatlar[static_cast<std::size_t>(soat)]
                                    : nullptr;
}

// Group count of a half as the painters read it: 0..3.
int soni(const sinfsoattype& k, Xafta h) { return std::clamp<int>(k.soni(h), 0, 3); }

// Only group 1's full subject name is used; this label serves halves with at most one group.
std::string uzunYorliq(const School& s, const sinfsoattype& k, Xafta h, bool xonalar) {
    return fanNomi(s, k.dars(h)[1], 1) + (xonalar ? xonaQismi(s, k.xona(h)[1]) : std::string());
}
std::string qisqaYorliq(const School& s, const sinfsoattype& k, Xafta h, int g, bool xonalar) {
    const auto gi = static_cast<std::size_t>(g);
    return fanQisqa(s, k.dars(h)[gi], g) + (xonalar ? xonaQismi(s, k.xona(h)[gi]) : std::string());
}

// One half of a class cell on its own strip.
void sinfYarmi(const School& s, const sinfsoattype& k, Xafta h, bool xonalar, KatakRasmi& r) {
    const int base = strip(h);
    if (k.yopiq(h) == 1) {
        r.qush(base, holatIshEmas);
        return;
    }
    const int n = soni(k, h);
    if (n <= 1) {
        r.qush(base, holatIsh, uzunYorliq(s, k, h, xonalar), k.qulf(h)[1] != 0);
        return;
    }
    // Two groups take the half shapes 1 and 2, three take the thirds 3 to 5; in the odd strip,
    // three groups become segments 9, 10 and 11.
    const int first = n == 2 ? base + 1 : base + 3;
    for (int g = 1; g <= n; ++g)
        r.qush(first + g - 1, holatIsh, qisqaYorliq(s, k, h, g, xonalar), k.qulf(h)[static_cast<std::size_t>(g)] != 0);
}

}  // namespace

void sinfKatagi(const School& s, int sinf, int kun, int soat, bool xonalar, KatakRasmi& r) {
    r.tozala();
    const sinfsoattype* kp = sinfKatak(s, sinf, kun, soat);
    if (!kp) return;
    const sinfsoattype& k = *kp;
    // With both halves closed the cell is one full-height not-working segment and nothing more.
    if (k.toqyopiq == 1 && k.juftyopiq == 1) {
        r.qush(0, holatIshEmas);
        return;
    }
    const int nt = soni(k, toq), nj = soni(k, juft);
    // When each half has at most one group and group 1 holds the same lesson in both, the cell
    // shows one full-height label. If one half is closed, it shows a not-working strip for that
    // half and the other half's label on its own strip.
    if (nt <= 1 && nj <= 1 && k.toqdars[1] == k.juftdars[1]) {
        if (k.toqyopiq != 1 && k.juftyopiq != 1) {
            r.qush(0, holatIsh, uzunYorliq(s, k, toq, xonalar), k.toqqulf[1] != 0);
        } else if (k.toqyopiq == 1) {
            r.qush(6, holatIshEmas);
            r.qush(12, holatIsh, uzunYorliq(s, k, juft, xonalar), k.juftqulf[1] != 0);
        } else {
            r.qush(6, holatIsh, uzunYorliq(s, k, toq, xonalar), k.toqqulf[1] != 0);
            r.qush(12, holatIshEmas);
        }
        return;
    }
    if (nt == nj && nt >= 2) {
        // Parallel groups: a slot holding the same lesson every week is full height.
        const int full = nt == 2 ? 1 : 3;
        for (int g = 1; g <= nt; ++g) {
            const auto gi = static_cast<std::size_t>(g);
            const int seg = full + g - 1;
            // A group with the same lesson in both weeks gets a full-height column labelled from
            // the odd half; otherwise its column splits across both strips. Closure flags are not
            // read in this branch.
            if (k.toqdars[gi] == k.juftdars[gi]) {
                r.qush(seg, holatIsh, qisqaYorliq(s, k, toq, g, xonalar), k.toqqulf[gi] != 0);
            } else {
                r.qush(seg + 6, holatIsh, qisqaYorliq(s, k, toq, g, xonalar), k.toqqulf[gi] != 0);
                r.qush(seg + 12, holatIsh, qisqaYorliq(s, k, juft, g, xonalar), k.juftqulf[gi] != 0);
            }
        }
        return;
    }
    // Any other mix, such as one lesson in one half and two groups in the other, paints each half
    // on its own strip.
    sinfYarmi(s, k, toq, xonalar, r);
    sinfYarmi(s, k, juft, xonalar, r);
}

namespace {

using UstozYorligi = std::string (*)(const School&, const soattype&, Xafta, bool);

// The flag is ignored, so the teacher page always shows the room.
std::string ustozSahifaYorligi(const School& s, const soattype& p, Xafta h, bool) {
    const int L = p.dars(h);
    return darsSinfi(s, L) + ", " + fanNomi(s, L, p.guruh(h)) + xonaQismi(s, p.xona(h));
}
std::string umumiyYorliq(const School& s, const soattype& p, Xafta h, bool xonalar) {
    return darsSinfi(s, p.dars(h)) + (xonalar ? xonaQismi(s, p.xona(h)) : std::string());
}

void ustozCell(const School& s, int ustoz, int kun, int soat, bool xonalar, UstozYorligi yorliq, KatakRasmi& r) {
    r.tozala();
    const kuntype* D = ustozKuni(s, ustoz, kun);
    if (!D || !katakBor(kun, soat)) return;
    const soattype& P = D->soatlar[static_cast<std::size_t>(soat)];
    // The label of a half, or nothing when the half is free.
    auto half = [&](int seg, Xafta h) {
        if (P.dars(h) != 0)
            r.qush(seg, holatIsh, yorliq(s, P, h, xonalar), P.qulf(h) != 0);
        else
            r.qush(seg, holatIsh);
    };
    // This is painted first, so a slot that works in neither half shows not working. A methodical
    // day then covers the whole cell and stops, whatever the halves hold.
    if (P.toqish == 0 && P.juftish == 0) r.qush(0, holatIshEmas);
    if (D->uslubiykun != 0) {
        r.qush(0, holatUslubiy);
        return;
    }
    if (P.toqish != 0 && P.juftish != 0) {
        // Only lesson numbers are compared, so the same lesson taught to different groups in the
        // two weeks still gets one full-height label from the odd half.
        if (P.toqdars == P.juftdars) {
            half(0, toq);
        } else {
            half(6, toq);
            half(12, juft);
        }
    } else if (P.juftish != 0) {
        // With only one working half, the other strip is painted not working.
        r.qush(6, holatIshEmas);
        half(12, juft);
    } else if (P.toqish != 0) {
        half(6, toq);
        r.qush(12, holatIshEmas);
    }
}

}  // namespace

void ustozKatagi(const School& s, int ustoz, int kun, int soat, KatakRasmi& r) {
    ustozCell(s, ustoz, kun, soat, true, ustozSahifaYorligi, r);
}

void uustozKatagi(const School& s, int ustoz, int kun, int soat, bool xonalar, KatakRasmi& r) {
    ustozCell(s, ustoz, kun, soat, xonalar, umumiyYorliq, r);
}

void xonaKatagi(const School& s, int xona, int kun, int soat, KatakRasmi& r) {
    r.tozala();
    const soattype* Q = xonaSoati(s, xona, kun, soat);
    if (!Q) return;
    auto yorliq = [&](Xafta h) {
        const int L = Q->dars(h), g = Q->guruh(h);
        return darsSinfi(s, L) + ", " + familiyasi(s, guruhUstozi(s, L, g)) + ", " + fanNomi(s, L, g);
    };
    // A full-height working segment goes down first, so a free half shows working time under any
    // label.
    r.qush(0, holatIsh);
    // The same lesson in both halves gets one full-height label, using the odd half's group and
    // lock.
    if (Q->toqdars != 0 && Q->toqdars == Q->juftdars) {
        r.qush(0, holatIsh, yorliq(toq), Q->toqqulf != 0);
        return;
    }
    if (Q->toqdars != 0) r.qush(6, holatIsh, yorliq(toq), Q->toqqulf != 0);
    if (Q->juftdars != 0) r.qush(12, holatIsh, yorliq(juft), Q->juftqulf != 0);
}

// ---------------------------------------------------------------------------------------
// The placement overlay.

namespace {

// Collects the overlay verdicts for one cell. yuqori and past mean the upper or lower strip has a
// verdict, and butun means the whole cell has one. Each test returns early on parts already
// decided, so the first test that holds for a part wins.
class Imkoniyat {
public:
    Imkoniyat(const School& s, const darstype& d, int dars, int kun, int soat, KatakRasmi& r)
        : s_(s), d_(d), dars_(dars), kun_(kun), soat_(soat), r_(r) {
        const sinfsoattype* k = sinfKatak(s, d.sinf, kun, soat);
        // The class slot is copied, or default-built when the class or cell is missing, so the
        // tests read it without null checks.
        sinf_ = k ? *k : sinfsoattype{};
    }

    bool yuqori = false, past = false, butun = false;

    void yangila() {
        // Two strip verdicts count as a whole verdict, so the whole-cell tests that follow skip.
        if (yuqori && past) butun = true;
    }

    // A whole-cell verdict.
    void butunga(int holat, std::string matn) {
        r_.qush(0, holat, std::move(matn));
        yuqori = past = butun = true;
    }
    void yarimga(Xafta h, int holat, std::string matn) {
        r_.qush(strip(h), holat, std::move(matn));
        (h == toq ? yuqori : past) = true;
    }
    bool hal(Xafta h) const { return h == toq ? yuqori : past; }

    const soattype& ustozSoati(int g) const {
        // A teacher or day that cannot be found reads as this shared default slot.
        static const soattype bush{};
        const kuntype* D = ustozKuni(s_, guruhUstozi(s_, dars_, g), kun_);
        return D ? D->soatlar[static_cast<std::size_t>(soat_)] : bush;
    }
    bool metodKuni(int g) const {
        const kuntype* D = ustozKuni(s_, guruhUstozi(s_, dars_, g), kun_);
        return D && D->uslubiykun != 0;
    }
    std::string familiya(int g) const { return familiyasi(s_, guruhUstozi(s_, dars_, g)); }
    int holatOf(int L) const { return L == dars_ ? holatJoriy : holatBand; }
    std::string bandMatn(int g, int L) const { return familiya(g) + " " + darsSinfi(s_, L); }

    void metodKuniTesti(int g) {
        if (!butun && metodKuni(g)) butunga(holatUslubiy, familiya(g));
    }
    void ishlamaydiTesti(int g) {
        const soattype& P = ustozSoati(g);
        if (!butun && P.toqish == 0 && P.juftish == 0) butunga(holatIshEmas, familiya(g));
    }
    void sinfYopiqTesti() {
        if (!butun && sinf_.toqyopiq == 1 && sinf_.juftyopiq == 1) butunga(holatIshEmas, darsSinfi(s_, dars_));
    }
    void bandTesti(int g) {
        if (butun) return;
        const soattype& P = ustozSoati(g);
        // Only a teacher busy in both halves is handled here; a single busy half is left to
        // yarimTesti.
        if (P.toqdars == 0 || P.juftdars == 0) return;
        // The same lesson and group in both halves gives one whole verdict. Otherwise each strip
        // gets its own verdict, for example holatJoriy above for the picked lesson and holatBand
        // below for another lesson.
        if (P.toqdars == P.juftdars && P.toqguruh == P.juftguruh) {
            butunga(holatOf(P.toqdars), bandMatn(g, P.toqdars));
            return;
        }
        yarimga(toq, holatOf(P.toqdars), bandMatn(g, P.toqdars));
        yarimga(juft, holatOf(P.juftdars), bandMatn(g, P.juftdars));
        butun = true;
    }
    void yarimTesti(int g, Xafta h) {
        if (hal(h)) return;
        const soattype& P = ustozSoati(g);
        // Each undecided half is checked in order: teacher not working, teacher busy, class half
        // closed. A half that passes all three stays open.
        if (P.ish(h) == 0)
            yarimga(h, holatIshEmas, familiya(g));
        else if (P.dars(h) != 0)
            yarimga(h, holatOf(P.dars(h)), bandMatn(g, P.dars(h)));
        else if (sinf_.yopiq(h) == 1)
            yarimga(h, holatIshEmas, darsSinfi(s_, dars_));
    }

    // Whether every attached room of group g is taken in the halves of `hs`; false for a
    // group without attached rooms.
    bool xonalariBand(int g, std::initializer_list<Xafta> hs) const {
        const guruhtype& gr = d_.guruhlar[static_cast<std::size_t>(g)];
        const int n = std::min<int>(gr.biriktirilgan, maxBiriktirilgan);
        if (n == 0) return false;
        for (int i = 1; i <= n; ++i) {
            const soattype* q = xonaSoati(s_, gr.xona[static_cast<std::size_t>(i)], kun_, soat_);
            if (!q) return false;  // a room not in the table holds nothing
            for (Xafta h : hs)
                if (q->dars(h) == 0) return false;
        }
        return true;
    }
    void xonaTestlari(int birinchi, int oxirgi) {
        const std::string& matn = s_.tx().grid.xonalarBandKatak;
        auto biror = [&](std::initializer_list<Xafta> hs) {
            for (int g = birinchi; g <= oxirgi; ++g)
                if (xonalariBand(g, hs)) return true;
            return false;
        };
        // A strip is marked when any group in range has every attached room taken in that half.
        // The whole cell is marked when one group's rooms are taken in both halves. yarimga does
        // not set butun, so this full-height segment can still be added over two strip verdicts.
        if (!yuqori && biror({toq})) yarimga(toq, holatXonaBand, matn);
        if (!past && biror({juft})) yarimga(juft, holatXonaBand, matn);
        if (!butun && biror({toq, juft})) butunga(holatXonaBand, matn);
    }

    // The class's own half, without rooms and lock marks.
    void sinfniTuldir(Xafta h) {
        const int base = strip(h);
        const int n = soni(sinf_, h);
        // A half with at most one group shows group 1's full name, or no text when it is empty.
        // More groups use the half or third shapes, as sinfYarmi does.
        if (n <= 1) {
            r_.qush(base, holatIsh, sinf_.dars(h)[1] != 0 ? fanNomi(s_, sinf_.dars(h)[1], 1) : std::string());
            return;
        }
        const int first = n == 2 ? base + 1 : base + 3;
        for (int g = 1; g <= n; ++g) r_.qush(first + g - 1, holatIsh, fanQisqa(s_, sinf_.dars(h)[static_cast<std::size_t>(g)], g));
    }

private:
    const School& s_;
    const darstype& d_;
    int dars_, kun_, soat_;
    KatakRasmi& r_;
    sinfsoattype sinf_;
};

}  // namespace

void imkoniyatKatagi(const School& s, int dars, int guruh, int kun, int soat, int sinf, KatakRasmi& r) {
    r.tozala();
    const darstype* d = darsi(s, dars);
    const int G = d ? guruhSoni(*d) : 0;
    // Without a lesson, without groups, or outside lesson cells, the overlay shows the plain class
    // cell with rooms.
    if (!d || G == 0 || !darsKatagi(kun, soat)) {
        sinfKatagi(s, sinf, kun, soat, true, r);
        return;
    }
    // The picked group is clamped into range: 5 with 3 groups becomes 3.
    const int g0 = std::clamp(guruh, 1, G);
    Imkoniyat m(s, *d, dars, kun, soat, r);
    // When birgami holds, the methodical day and non-working time of any group's teacher decide
    // first, then the picked group's busy and half tests. Only while the cell is still open do
    // every group's busy, class-closure and half tests run. The room tests then cover all groups.
    if (birgami(*d)) {
        for (int i = 1; i <= G; ++i) m.metodKuniTesti(i);
        for (int i = 1; i <= G; ++i) m.ishlamaydiTesti(i);
        m.bandTesti(g0);
        m.yarimTesti(g0, toq);
        m.yarimTesti(g0, juft);
        m.yangila();
        if (!m.butun)
            for (int i = 1; i <= G; ++i) {
                m.bandTesti(i);
                m.sinfYopiqTesti();
                m.yarimTesti(i, toq);
                m.yarimTesti(i, juft);
            }
        m.xonaTestlari(1, G);
    }
    m.yangila();
    // Otherwise only the picked group's teacher and the class are tested, in the same priority.
    if (!birgami(*d)) {
        m.metodKuniTesti(g0);
        m.ishlamaydiTesti(g0);
        m.bandTesti(g0);
        m.sinfYopiqTesti();
        m.yarimTesti(g0, toq);
        m.yangila();
        m.yarimTesti(g0, juft);
    }
    m.yangila();
    // The picked group's rooms are tested in both cases; for birgami lessons this group was
    // already covered above.
    m.xonaTestlari(g0, g0);
    m.yangila();
    // An open half beside a decided one shows the class's own lessons. For example, if the teacher
    // teaches another lesson only in odd weeks, the upper strip is holatBand and the lower one
    // shows the class's even-week lesson.
    if (m.past && !m.yuqori) m.sinfniTuldir(toq);
    if (m.yuqori && !m.past) m.sinfniTuldir(juft);
    m.yangila();
    // With no verdict at all, nothing has been added yet, so sinfKatagi's clearing loses nothing
    // and it paints the ordinary class cell.
    if (!m.yuqori && !m.past && !m.butun) sinfKatagi(s, sinf, kun, soat, true, r);
}

}  // namespace zenkora
