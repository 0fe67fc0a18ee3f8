/*
 * Decides, while a lesson is dragged over a class cell, which week half or halves a drop would
 * fill or why it may not. yarimTuri turns the pointer height into a half kind for the placement
 * kind that joylashTuri gives. darsniquyishmumkinmi then runs either the one-group tests here or
 * the shared slot checks, for all groups together or for the one dragged group. A Holat gathers
 * the reasons as the tests go, so when several tests fail the one written last is the one
 * reported. Verdikt::kursor and verdiktMatni turn the result into a cursor and a status text.
 */
#include "engine/grid/drop_verdict.h"

#include "engine/grid/cells.h"

namespace zenkora {

namespace {

// Carries the last reason written, as the status panel would show it.
struct Holat {
    Sabab sabab = Sabab::yuq;
    int kim = 0;
    void yoz(Sabab s, int k) { sabab = s; kim = k; }
    // A passing answer carries Sabab::yuq and is skipped, so it never wipes out a reason that an
    // earlier test wrote.
    void yoz(const Javob& j) {
        if (j.sabab != Sabab::yuq) yoz(j.sabab, j.kim);
    }
};

// A group with no rooms assigned needs none and passes. Otherwise one assigned room that is free
// in every half of the half kind is enough.
bool bushXonaBormi(const School& s, const guruhtype& gr, int kun, int soat, int xaftaturi) {
    const int n = std::min<int>(gr.biriktirilgan, maxBiriktirilgan);
    if (n == 0) return true;
    for (int i = 1; i <= n; ++i)
        if (xonabushmi(s, gr.xona[i], kun, soat, xaftaturi).ha) return true;
    return false;
}

// The tests of a one-group lesson, with the verdict's own texts.
bool birGuruhli(const School& s, const darstype& d, int kun, int soat, int h, bool toqYakka, Holat& st) {
    // Only group 1 is looked at, since the caller sends only lessons whose usable group count is
    // 1. The tests write their reasons in a fixed order: room, closed class half, busy class half,
    // teacher, methodical day. A later failure therefore replaces an earlier reason.
    const guruhtype& gr = d.guruhlar[1];
    bool ok = true;
    if (!bushXonaBormi(s, gr, kun, soat, h)) {
        st.yoz(toqYakka ? Sabab::xonaBandToq : Sabab::xonaBandQilingan, 0);
        ok = false;
    }
    // Indexing the class table directly relies on the caller having checked the class with sinfi
    // first.
    const sinfsoattype& k = s.sinfbaza[d.sinf].jadval[kun][soat];
    bool ochiq = true, bush = true;
    // For half kind 3 both halves must pass: one closed or occupied half refuses the whole drop.
    for (Xafta x : yarimlar(h)) {
        ochiq = ochiq && k.yopiq(x) != 1;
        bush = bush && k.soni(x) == 0;
    }
    if (!ochiq) st.yoz(Sabab::sinfIshVaqtiEmas, d.sinf);
    if (!bush) st.yoz(Sabab::sinfBandQilingan, d.sinf);
    ok = ok && ochiq && bush;

    const ustoztype* u = ustozi(s, gr.ustoz);
    // A teacher index outside the table stops the tests at once, and the reason names that index.
    if (!u) {
        st.yoz(Sabab::ustozIshVaqtiEmasVerdikt, gr.ustoz);
        return false;
    }
    const soattype& tk = u->jadval[kun].soatlar[soat];
    bool ishlaydi = true, uBush = true;
    for (Xafta x : yarimlar(h)) {
        ishlaydi = ishlaydi && tk.ish(x) == 1;
        uBush = uBush && tk.dars(x) == 0;
    }
    if (!ishlaydi) st.yoz(Sabab::ustozIshVaqtiEmasVerdikt, gr.ustoz);
    if (!uBush) st.yoz(Sabab::ustozBandQilingan, gr.ustoz);
    const bool metod = u->jadval[kun].uslubiykun == 1;
    if (metod) st.yoz(toqYakka ? Sabab::ustozMetodKuniNuqta : Sabab::ustozUslubiyKuni, gr.ustoz);
    return ok && ishlaydi && uBush && !metod;
}

// The tests of groups dan..gacha of a lesson with several groups, through the slot checks.
bool kupGuruhli(const School& s, const darstype& d, int dan, int gacha, int kun, int soat, int h, Holat& st) {
    // Rooms, class and teacher are checked in three passes over the same groups. Every answer is
    // written to st, so the reported reason comes from the last failing check in that order.
    const int G = guruhSoni(d);
    bool ok = true;
    for (int g = dan; g <= gacha; ++g) {
        const guruhtype& gr = d.guruhlar[g];
        const int n = std::min<int>(gr.biriktirilgan, maxBiriktirilgan);
        // A group with no rooms assigned passes the room test. Otherwise any one free room among
        // its assigned rooms is enough.
        bool bor = n == 0;
        for (int i = 1; i <= n; ++i) {
            Javob j = xonabushmi(s, gr.xona[i], kun, soat, h);
            st.yoz(j);
            bor = bor || j.ha;
        }
        ok = ok && bor;
    }
    for (int g = dan; g <= gacha; ++g) {
        Javob j = sinfbushmi(s, d.sinf, G, g, kun, soat, h);
        st.yoz(j);
        ok = ok && j.ha;
    }
    for (int g = dan; g <= gacha; ++g) {
        Javob j = ustozbushmi(s, d.guruhlar[g].ustoz, kun, soat, h);
        st.yoz(j);
        ok = ok && j.ha;
    }
    return ok;
}

}  // namespace

int Verdikt::kursor() const {
    // A result that is no verdict leaves the cursor as it is. A verdict with half kind 0, which is
    // a refusal or the header, gets the no-drop cursor.
    if (!javob) return kursorUzgarmas;
    switch (xaftaturi) {
        case 1: return kursorToq;
        case 2: return kursorJuft;
        case 3: return kursorIkkalasi;
        default: return kursorTaqiq;
    }
}

// Example: 1 half-hour left allows one half only; 4 allow both halves only; 5 allow odd, both or
// even.
int joylashTuri(int qolgan) {
    if (qolgan <= 0) return 0;
    if (qolgan == 1) return 1;
    return qolgan % 2 == 0 ? 2 : 3;
}

// Kind 1 splits the cell at 15 pixels. Kind 3 uses 10-pixel bands, so y = 12 means both halves and
// y = 25 the even half.
int yarimTuri(int joylashturi, int y) {
    switch (joylashturi) {
        case 1: return y < 15 ? toqYarmi : juftYarmi;
        case 2: return ikkalaYarmi;
        case 3: return y < 10 ? toqYarmi : y < 20 ? ikkalaYarmi : juftYarmi;
        default: return 0;
    }
}

Verdikt darsniquyishmumkinmi(const School& s, int dars, int guruh, int kun, int soat, int y, int joylashturi) {
    Verdikt v;
    if (kun == 0 || soat == 0) {
        v.javob = true;  // the header: no-drop, status as the caller left it
        return v;
    }
    const int h = yarimTuri(joylashturi, y);
    const darstype* d = darsi(s, dars);
    // These leave javob false, so the window changes neither the cursor nor the status.
    if (h == 0 || !d || guruhSoni(*d) == 0) return v;
    v.javob = true;
    // From here on, every return is a real verdict. A cell outside days 1..6 and periods 1..14, or
    // a class missing from the table, is refused with no reason.
    if (!darsKatagi(kun, soat) || !sinfi(s, d->sinf)) return v;
    const int G = guruhSoni(*d);
    Holat st;
    bool ok;
    if (G == 1)
        ok = birGuruhli(s, *d, kun, soat, h, joylashturi == 1 && h == toqYarmi, st);
    else if (birgami(*d))
        ok = kupGuruhli(s, *d, 1, G, kun, soat, h, st);
    else if (guruh >= 1 && guruh <= G)
        ok = kupGuruhli(s, *d, guruh, guruh, kun, soat, h, st);
    else
        ok = false;
    // On success the reason stays yuq. On refusal the last reason written is the one kept.
    if (ok) {
        v.xaftaturi = h;
    } else {
        v.sabab = st.sabab;
        v.kim = st.kim;
    }
    return v;
}

std::string verdiktMatni(const School& s, const Verdikt& v) {
    // A result that is no verdict gives empty text, which leaves the status panel unchanged.
    if (!v.javob) return {};
    if (v.xaftaturi != 0) return s.tx().grid.ok;
    return sababMatni(s, v.sabab, v.kim);
}

}  // namespace zenkora
