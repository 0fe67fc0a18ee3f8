/*
 * Builds the substitution editor's opening contents, either from a lesson picked on a grid or from
 * a stored record. Both paths pass the place through `tekshirilganJoy`. It keeps day and period
 * only when `darsKatagi` accepts them, and keeps class, then lesson and group, only while the
 * tables confirm each one. Later reads of `darsbaza` and the class `jadval` therefore use indexes
 * that were already checked. The name helpers return empty text for any index their lookups
 * reject.
 */
#include "engine/substitutions/substitution_slot.h"

#include "engine/grid/cells.h"
#include "engine/substitutions/substitution_date.h"

namespace zenkora {

std::string ustozNomi(const School& s, int ustoz) {
    const ustoztype* u = ustozi(s, ustoz);
    return u ? u->familiya : std::string();
}
std::string fanNomi(const School& s, int fan) {
    // Checks the subject range here directly instead of using a lookup helper.
    return fan >= 1 && fan <= sigim(s.fansoni, s.fanbaza.size()) ? s.fanbaza[fan].nomi : std::string();
}
std::string xonaNomi(const School& s, int xona) {
    const xonatype* r = xonasi(s, xona);
    return r ? r->nomi : std::string();
}
std::string sinfNomi(const School& s, int sinf) {
    const sinftype* c = sinfi(s, sinf);
    return c ? c->nomi : std::string();
}

namespace {

std::string kunNomi(const School& s, int kun) { return kun >= 1 && kun <= kunlar ? s.tx().kunnomlari[kun] : std::string(); }

std::string xonaYokiChiziq(const School& s, int xona) {
    // Room 0 shows the dash. A nonzero index the table does not hold gives empty text.
    return xona != 0 ? xonaNomi(s, xona) : s.tx().words.chiziq;
}

// The lesson and group as far as the tables still confirm them.
ZamenJoyi tekshirilganJoy(const School& s, int sinf, int dars, int guruh, int kun, int soat) {
    ZamenJoyi j;
    if (darsKatagi(kun, soat)) {
        j.kun = kun;
        j.soat = soat;
    }
    if (!sinfi(s, sinf)) return j;
    j.sinf = sinf;
    const darstype* d = darsi(s, dars);
    // A lesson is kept only when it exists, belongs to this class, and `guruh` lies in
    // 1..`guruhSoni`. Otherwise the place keeps its class but has lesson and group 0.
    if (!d || d->sinf != sinf || guruh < 1 || guruh > guruhSoni(*d)) return j;
    j.dars = dars;
    j.guruh = guruh;
    return j;
}

}  // namespace

ZamenOynasi yangiZamenOynasi(const School& s, int dars, int guruh, int kun, int soat, int xaftaturi, double bugun) {
    ZamenOynasi o;
    const darstype* d = darsi(s, dars);
    // The class comes from the lesson itself, so an unknown lesson leaves only day and period.
    o.joy = tekshirilganJoy(s, d ? d->sinf : 0, dars, guruh, kun, soat);
    o.sana = proposedZamenDate(bugun, o.joy.kun);
    o.kunNomi = kunNomi(s, kun);
    // `xaftaturi` 2 gives `juft`, while 1 and 3 give `toq`. The week half is free to change only
    // for 3.
    o.xafta = xaftaturi == juftYarmi ? juft : toq;
    o.xaftaErkin = xaftaturi == ikkalaYarmi;
    o.eskiXona = s.tx().words.chiziq;
    // Without a confirmed lesson, teacher and subject stay empty and the old room stays the dash.
    if (o.joy.dars == 0) return o;
    const guruhtype& gr = s.darsbaza[dars].guruhlar[guruh];
    o.eskiUstoz = ustozNomi(s, gr.ustoz);
    o.eskiFan = fanNomi(s, gr.fan);
    // The substitute's subject starts out as the replaced one.
    o.yangiFan = o.eskiFan;
    if (o.joy.kun != 0) {
        // `kun` and `soat` equal `o.joy.kun` and `o.joy.soat` here, since a nonzero checked day
        // means `darsKatagi` accepted them.
        const sinfsoattype& k = s.sinfbaza[o.joy.sinf].jadval[kun][soat];
        const int xona = k.xona(static_cast<Xafta>(o.xafta))[guruh];
        // An unknown room index leaves the dash and room number 0.
        if (xona != 0 && xonasi(s, xona)) {
            o.eskiXonaRaqami = xona;
            o.eskiXona = xonaNomi(s, xona);
        }
    }
    return o;
}

ZamenOynasi zamenOynasi(const School& s, int zamen) {
    ZamenOynasi o;
    if (zamen < 1 || zamen > sigim(s.zamensoni, s.zamenbaza.size())) return o;
    const zamentype& z = s.zamenbaza[zamen];
    o.joy = tekshirilganJoy(s, z.sinf, z.dars, z.guruh, z.kun, z.soat);
    o.kunNomi = kunNomi(s, z.kun);
    // Any stored value other than `toq` is shown as `juft`.
    o.xafta = z.xafta == toq ? toq : juft;
    o.sana = z.sana;
    // The group is range-checked against `maxGuruh` rather than the checked lesson, so this test
    // still runs after the lesson is gone.
    if (o.joy.sinf != 0 && o.joy.kun != 0 && z.guruh >= 1 && z.guruh <= maxGuruh) {
        const sinfsoattype& k = s.sinfbaza[o.joy.sinf].jadval[z.kun][z.soat];
        o.xaftaErkin = k.toqdars[z.guruh] == k.juftdars[z.guruh];
    }
    o.eskiUstoz = ustozNomi(s, z.eskiustoz);
    o.eskiFan = fanNomi(s, z.eskifan);
    o.eskiXona = xonaYokiChiziq(s, z.eskixona);
    // Number 0 when the room is not in the table, matching a dash or empty old-room text.
    o.eskiXonaRaqami = xonasi(s, z.eskixona) ? z.eskixona : 0;
    o.yangiUstoz = ustozNomi(s, z.yangiustoz);
    o.yangiFan = fanNomi(s, z.yangifan);
    o.yangiXona = xonaNomi(s, z.yangixona);
    return o;
}

}  // namespace zenkora
