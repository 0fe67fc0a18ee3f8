/*
 * Resolves room names against the school's room table, judges whether a room can take a placed
 * lesson group at a class slot, and moves the group there. A placement is recorded per half in
 * three places: the class slot, the room's slot and the teacher's slot. xonaniAlmashtirish updates
 * all three together. xonaHolati builds on xonaRangi and guruhUquvchilari, and the move is guarded
 * by the same seat and busy tests. When yarimlar(xaftaturi) yields no halves, each function taking
 * xaftaturi returns its neutral result.
 */
#include "engine/editing/room_change.h"

#include "engine/grid/cells.h"

namespace zenkora {

namespace {

// Gives the index of the first room whose name equals nom, scanning rooms 1 up to the bound sigim
// gives. An empty or unknown name gives 0, which the callers read as no room.
int nomBilanXona(const School& s, const std::string& nom) {
    if (nom.empty()) return 0;
    for (int r = 1; r <= sigim(s.xonasoni, s.xonabaza.size()); ++r)
        if (s.xonabaza[r].nomi == nom) return r;
    return 0;
}

// Whether the group may use the room: no attached rooms, or the room is one of them.
bool biriktirilganmi(const School& s, const guruhtype& gr, const std::string& nom) {
    // Attached rooms sit at 1-based indices, and only the first maxBiriktirilgan are read even
    // when biriktirilgan is larger. A listed room that xonasi cannot find never matches.
    const int n = std::min<int>(gr.biriktirilgan, maxBiriktirilgan);
    if (n == 0) return true;
    for (int i = 1; i <= n; ++i)
        if (const xonatype* r = xonasi(s, gr.xona[i]); r && r->nomi == nom) return true;
    return false;
}

// N + "- xona band:" + class + ", " + teacher + " -" + subject, for the lesson a room holds in half h.
std::string bandMatni(const School& s, const std::string& nom, const soattype& rk, Xafta h) {
    std::string m = nom + s.tx().editing.xonaBandOrta;
    const darstype* d = darsi(s, rk.dars(h));
    if (!d) return m;
    // The group is clamped before it indexes guruhlar. A missing class, teacher or subject leaves
    // its part of the text empty, and an unknown lesson yields only the prefix.
    const int g = std::clamp<int>(rk.guruh(h), 0, maxGuruh);
    const sinftype* c = sinfi(s, d->sinf);
    const ustoztype* u = ustozi(s, d->guruhlar[g].ustoz);
    const int f = d->guruhlar[g].fan;
    const bool fanBor = f >= 1 && f <= sigim(s.fansoni, s.fanbaza.size());
    return m + (c ? c->nomi : "") + ", " + (u ? u->familiya : "") + " -" + (fanBor ? s.fanbaza[f].nomi : "");
}

bool katakTugri(const School& s, int dars, int guruh, int kun, int soat) {
    const darstype* d = darsi(s, dars);
    return d && sinfi(s, d->sinf) && katakBor(kun, soat) && guruh >= 1 && guruh <= guruhSoni(*d);
}

}  // namespace

int guruhUquvchilari(const School& s, int dars) {
    const darstype* d = darsi(s, dars);
    if (!d || guruhSoni(*d) == 0) return 0;
    const sinftype* c = sinfi(s, d->sinf);
    const int n = c ? c->uquvchisoni : 0;
    const int G = guruhSoni(*d);
    // Rounds n / G half-to-even in integers, with the remainder deciding. For 2 groups, 25 pupils
    // give q = 12 with an exact half, and 12 is even, so 12; 27 pupils give q = 13, odd, so 14.
    // For 3 groups, 11 pupils give remainder 2 > 1.5, so 4.
    const int q = n / G, qoldiq = n % G;
    if (2 * qoldiq > G || (2 * qoldiq == G && q % 2 == 1)) return q + 1;
    return q;
}

int guruhXonasi(const School& s, int dars, int guruh, int kun, int soat, int xaftaturi) {
    if (!katakTugri(s, dars, guruh, kun, soat)) return 0;
    const sinfsoattype& k = s.sinfbaza[darsi(s, dars)->sinf].jadval[kun][soat];
    // The first half in yarimlar order that holds this lesson with a room decides. A half holding
    // the lesson but no room is passed over.
    for (Xafta h : yarimlar(xaftaturi))
        if (k.dars(h)[guruh] == dars && k.xona(h)[guruh] != 0) return k.xona(h)[guruh];
    return 0;
}

XonaRangi xonaRangi(const School& s, int dars, int kun, int soat, int xaftaturi, const std::string& katak) {
    const int r = nomBilanXona(s, katak);
    if (r == 0 || !katakBor(kun, soat) || yarimlar(xaftaturi).empty()) return XonaRangi::oq;
    const soattype& rk = s.xonabaza[r].jadval[kun].soatlar[soat];
    // The room counts as free only when every considered half is empty. A half with this lesson
    // makes it joriyDars, even if the other half holds a different lesson.
    bool bush = true, joriy = false;
    for (Xafta h : yarimlar(xaftaturi)) {
        bush = bush && rk.dars(h) == 0;
        joriy = joriy || rk.dars(h) == dars;
    }
    if (bush) return XonaRangi::ishVaqti;
    return joriy ? XonaRangi::joriyDars : XonaRangi::band;
}

XonaHolati xonaHolati(const School& s, int dars, int guruh, int kun, int soat, int xaftaturi, const std::string& katak) {
    const EditingTexts& t = s.tx().editing;
    const int r = nomBilanXona(s, katak);
    if (r == 0 || !katakTugri(s, dars, guruh, kun, soat) || yarimlar(xaftaturi).empty())
        return {t.kursorXonadaEmas, XonaRangi::oq};
    const guruhtype& gr = s.darsbaza[dars].guruhlar[guruh];
    const bool biriktirilgan = biriktirilganmi(s, gr, katak);
    // Only the few-seats text takes four spaces before the note, and only for the even half.
    const std::string ilova = biriktirilgan ? "" : t.biriktirilmaganIlova3;
    const std::string ilovaKam =
        biriktirilgan ? "" : (xaftaturi == juftYarmi ? t.biriktirilmaganIlova4 : t.biriktirilmaganIlova3);
    const soattype& rk = s.xonabaza[r].jadval[kun].soatlar[soat];
    const XonaRangi rang = xonaRangi(s, dars, kun, soat, xaftaturi, katak);
    if (rang == XonaRangi::ishVaqti) {
        if (guruhUquvchilari(s, dars) <= s.xonabaza[r].joysoni) return {katak + t.xonaBush + ilova, rang};
        const std::string& kam = xaftaturi == ikkalaYarmi ? t.xonaBushUrinKamIkkala : t.xonaBushUrinKamBir;
        return {katak + kam + ilovaKam, rang};
    }
    // The odd half names the occupying lesson when it is busy, else the even half.
    Xafta h = xaftaturi == juftYarmi ? juft : toq;
    if (xaftaturi == ikkalaYarmi && rk.toqdars == 0) h = juft;
    return {bandMatni(s, katak, rk, h) + ilova, rang};
}

XonaAlmashish xonaniAlmashtirish(School& s, int dars, int guruh, int kun, int soat, int xaftaturi,
                                 const std::string& tanlangan) {
    const EditingTexts& t = s.tx().editing;
    if (!katakTugri(s, dars, guruh, kun, soat) || yarimlar(xaftaturi).empty()) return {};
    darstype& d = s.darsbaza[dars];
    const guruhtype& gr = d.guruhlar[guruh];
    const int n = std::min<int>(gr.biriktirilgan, maxBiriktirilgan);

    // r stays 0 unless an attached room carries the picked name, and a duplicate name resolves to
    // its first entry. The full list of attached names is built anyway for the refusal text.
    int r = 0;
    if (n > 0) {
        std::string ruyxat;
        for (int i = 1; i <= n; ++i) {
            const xonatype* x = xonasi(s, gr.xona[i]);
            const std::string nom = x ? x->nomi : std::string();
            ruyxat += (i > 1 ? ", " : "") + nom;
            if (x && nom == tanlangan && r == 0) r = gr.xona[i];
        }
        if (r == 0) {
            if (n == 1) return {XonaRad::biriktirilmagan, t.faqatginaOldi + ruyxat + t.faqatginaKeyin};
            return {XonaRad::biriktirilmagan, t.faqatOldi + ruyxat + t.faqatKeyin};
        }
    } else {
        // Without attached rooms any room may be picked. A name no room carries gives 0, so the
        // group is left without a room.
        r = nomBilanXona(s, tanlangan);
    }

    sinfsoattype& k = s.sinfbaza[d.sinf].jadval[kun][soat];
    if (r != 0) {
        const soattype& rk = s.xonabaza[r].jadval[kun].soatlar[soat];
        // A room busy in a considered half is refused unless it is the room the class slot already
        // records for this group in that half, so re-picking the current room passes. The busy
        // test runs before the seat test, so a room that is both busy and too small reports busy.
        for (Xafta h : yarimlar(xaftaturi))
            if (rk.dars(h) != 0 && r != k.xona(h)[guruh])
                return {XonaRad::band, bandMatni(s, s.xonabaza[r].nomi, rk, h)};
        if (guruhUquvchilari(s, dars) > s.xonabaza[r].joysoni) {
            const std::string& kam = xaftaturi == ikkalaYarmi ? t.xonaBushUrinKamIkkala : t.xonaBushUrinKamBir;
            return {XonaRad::urinKam, s.xonabaza[r].nomi + kam};
        }
    }

    ustoztype* u = ustozi(s, gr.ustoz);
    // The old room is cleared before the new one is written. Picking the room the group already
    // has therefore rewrites it instead of leaving it empty. Halves that don't hold the group are
    // skipped.
    for (Xafta h : yarimlar(xaftaturi)) {
        if (k.dars(h)[guruh] != dars) continue;  // nothing of this group stands in the half
        s.uzgardi = 1;
        const int eski = k.xona(h)[guruh];
        if (xonatype* o = xonasi(s, eski)) {
            soattype& ok = o->jadval[kun].soatlar[soat];
            // The old room is cleared only while it still records this exact lesson and group, so
            // another placement sharing that room is kept.
            if (ok.dars(h) == dars && ok.guruh(h) == guruh) {
                ok.dars(h) = 0;
                ok.guruh(h) = 0;
                ok.qulf(h) = 0;
            }
        }
        if (xonatype* yangi = xonasi(s, r)) {
            soattype& yk = yangi->jadval[kun].soatlar[soat];
            yk.dars(h) = dars;
            yk.guruh(h) = static_cast<uint8_t>(guruh);
            yk.qulf(h) = k.qulf(h)[guruh];
        }
        k.xona(h)[guruh] = static_cast<uint8_t>(r);
        if (u) {
            soattype& tk = u->jadval[kun].soatlar[soat];
            // The teacher's slot keeps its lesson and only takes the new room, and only when it
            // records this lesson and group.
            if (tk.dars(h) == dars && tk.guruh(h) == guruh) tk.xona(h) = static_cast<uint8_t>(r);
        }
    }
    return {};
}

}  // namespace zenkora
