/*
 * Answers, without changing the school, whether a room, teacher or class cell is free for a
 * placement in every half a half kind selects. Each check starts from a refusal with no reason and
 * turns it into a yes only when all requested halves pass. It records through `sababYoz` only the
 * last reason that applies, so later tests overrule earlier ones. `sababMatni` turns that reason
 * into status text, prefixed with the class name or teacher surname it names.
 */
#include "engine/grid/slot_checks.h"

#include "engine/grid/cells.h"

namespace zenkora {

namespace {

// Overwrites any earlier reason; callers order their tests so that the one meant to show is
// written last.
void sababYoz(Javob& j, Sabab sabab, int kim) {
    j.sabab = sabab;
    j.kim = kim;
}

}  // namespace

Javob xonabushmi(const School& s, int xona, int kun, int soat, int xaftaturi) {
    Javob j;
    const xonatype* r = xonasi(s, xona);
    const auto halves = yarimlar(xaftaturi);
    // An unknown room, a bad cell or an empty half kind leaves `ha` false, and that is reported as
    // a busy room too.
    if (r && katakBor(kun, soat) && !halves.empty()) {
        const soattype& k = r->jadval[kun].soatlar[soat];
        j.ha = true;
        for (Xafta h : halves) j.ha = j.ha && k.dars(h) == 0;
    }
    if (!j.ha) sababYoz(j, Sabab::xonaBand, xona);
    return j;
}

Javob ustozbushmi(const School& s, int ustoz, int kun, int soat, int xaftaturi) {
    Javob j;
    const ustoztype* u = ustozi(s, ustoz);
    if (!u || !katakBor(kun, soat)) {
        sababYoz(j, Sabab::ustozIshVaqtiEmas, ustoz);
        return j;
    }
    const soattype& k = u->jadval[kun].soatlar[soat];
    const auto halves = yarimlar(xaftaturi);
    // An empty half kind gives neither a yes nor a reason here.
    if (!halves.empty()) {
        bool ishlaydi = true, bush = true;
        for (Xafta h : halves) {
            ishlaydi = ishlaydi && k.ish(h) == 1;
            bush = bush && k.dars(h) == 0;
        }
        if (!ishlaydi) sababYoz(j, Sabab::ustozIshVaqtiEmas, ustoz);
        // Written after the not-working reason, so a teacher who is both off and busy is reported
        // busy.
        if (!bush) sababYoz(j, Sabab::ustozBand, ustoz);
        j.ha = ishlaydi && bush;
    }
    // Checked for every valid cell, even with an empty half kind, and it overrides any earlier yes
    // or reason.
    if (u->jadval[kun].uslubiykun == 1) {
        j.ha = false;
        sababYoz(j, Sabab::ustozMetodKuni, ustoz);
    }
    return j;
}

Javob sinfbushmi(const School& s, int sinf, int guruhsoni, int slot, int kun, int soat, int xaftaturi) {
    Javob j;
    const sinftype* c = sinfi(s, sinf);
    const auto halves = yarimlar(xaftaturi);
    // A split lesson of two or three groups needs its slot in 1..guruhsoni; a one-group lesson
    // ignores the slot; any other group count is refused.
    const bool slotTugri = guruhsoni == 1 || ((guruhsoni == 2 || guruhsoni == 3) && slot >= 1 && slot <= guruhsoni);
    // Bad input is refused with no reason.
    if (!c || !katakBor(kun, soat) || halves.empty() || !slotTugri) return j;
    const sinfsoattype& k = c->jadval[kun][soat];
    bool ochiq = true, bush = true;
    for (Xafta h : halves) {
        ochiq = ochiq && k.yopiq(h) != 1;
        const int soni = k.soni(h);
        if (guruhsoni == 1)
            bush = bush && soni == 0;
        else
            bush = bush && (soni == 0 || soni == guruhsoni) && k.dars(h)[slot] == 0;
    }
    if (!ochiq) sababYoz(j, Sabab::sinfIshVaqtiEmas, sinf);
    // Busy wins over closed when both apply.
    if (!bush) sababYoz(j, Sabab::sinfBand, sinf);
    j.ha = ochiq && bush;
    return j;
}

std::string sababMatni(const School& s, Sabab sabab, int kim) {
    const GridTexts& t = s.tx().grid;
    // An unknown class or teacher gives an empty name, so the text stands alone.
    auto sinfNomi = [&] { return sinfi(s, kim) ? s.sinfbaza[kim].nomi : std::string(); };
    auto familiya = [&] { return ustozi(s, kim) ? s.ustozbaza[kim].familiya : std::string(); };
    switch (sabab) {
        case Sabab::yuq: return {};
        case Sabab::xonaBand: return t.xonaBand;
        case Sabab::ustozIshVaqtiEmas: return familiya() + t.ustozIshVaqtiEmas;
        case Sabab::ustozBand: return familiya() + t.ustozBand;
        case Sabab::ustozMetodKuni: return familiya() + t.ustozMetodKuni;
        case Sabab::sinfIshVaqtiEmas: return sinfNomi() + t.sinfIshVaqtiEmas;
        case Sabab::sinfBand: return sinfNomi() + t.sinfBand;
        case Sabab::xonaBandToq: return t.xonaBandToq;
        case Sabab::xonaBandQilingan: return t.xonaBandQilingan;
        case Sabab::sinfBandQilingan: return sinfNomi() + t.sinfBandQilingan;
        case Sabab::ustozIshVaqtiEmasVerdikt: return familiya() + t.ustozIshVaqtiEmasVerdikt;
        case Sabab::ustozBandQilingan: return familiya() + t.ustozBandQilingan;
        case Sabab::ustozMetodKuniNuqta: return familiya() + t.ustozMetodKuniNuqta;
        case Sabab::ustozUslubiyKuni: return familiya() + t.ustozUslubiyKuni;
    }
    // Reached only by values outside the enumerators.
    return {};
}

}  // namespace zenkora
