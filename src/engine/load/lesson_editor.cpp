/*
 * Checks, saves and previews the lesson editor's draft (`DarsLoyihasi`) against the school.
 * `darsnitekshirish` returns the first user-facing refusal, in a fixed order. `tayyorlash` adds
 * the structural checks and builds one record per named class, or only the first when lesson
 * `dars` is being changed. It also keeps stored words whose rule is unchanged, marks a change that
 * stores the lesson as it already is, and runs the capacity check with the old lesson counted as
 * removed. `darsniSaqlash` writes what `tayyorlash` built, `saqlashRadi` returns only its refusal,
 * and `darsOlinishi` lists the placements a change would take off the timetable.
 */
#include "engine/load/lesson_editor.h"

#include <algorithm>

#include "engine/document/document_format.h"
#include "engine/grid/cells.h"
#include "engine/load/hour_texts.h"
#include "engine/load/lesson_index.h"
#include "engine/load/lesson_unplace.h"
#include "engine/load/load_capacity.h"
#include "engine/load/name_lookup.h"
#include "engine/school/edition_words.h"
#include "engine/school/fixed_text.h"

namespace zenkora {

namespace {

// The single room of a group that has exactly one, else nothing to compare.
const std::string* yakkaXona(const GuruhLoyihasi& g) { return g.xonalar.size() == 1 ? &g.xonalar[0] : nullptr; }

// Groups with no room or with several rooms never count as sharing one.
bool birXona(const GuruhLoyihasi& a, const GuruhLoyihasi& b) {
    const std::string *x = yakkaXona(a), *y = yakkaXona(b);
    return x && y && *x == *y;
}

// Returns the message for the first repeat found, checking teachers before rooms. Drafts with
// other than two or three groups give no message.
std::string takrorlar(const LoadTexts& t, const std::vector<GuruhLoyihasi>& g) {
    if (g.size() == 2) {
        if (g[0].ustoz == g[1].ustoz) return t.ustozTakror2Oldi + g[0].ustoz + t.ustozTakror2Keyin;
        if (birXona(g[0], g[1])) return t.xonaTakror2Oldi + g[0].xonalar[0] + t.xonaTakrorKeyin;
    } else if (g.size() == 3) {
        // Group 0 is compared with both others first, so the message names its teacher. Only then
        // are groups 1 and 2 compared.
        if (g[0].ustoz == g[1].ustoz || g[0].ustoz == g[2].ustoz)
            return t.ustozTakror3Oldi + g[0].ustoz + t.ustozTakror3Keyin;
        if (g[1].ustoz == g[2].ustoz) return t.ustozTakror3Oldi + g[1].ustoz + t.ustozTakror3Keyin;
        if (birXona(g[0], g[1]) || birXona(g[0], g[2])) return t.xonaTakror3Oldi + g[0].xonalar[0] + t.xonaTakrorKeyin;
        // This names group 2's room, which here equals group 1's.
        if (birXona(g[1], g[2])) return t.xonaTakror3Oldi + g[2].xonalar[0] + t.xonaTakrorKeyin;
    }
    return {};
}

// Pupils per group: to the nearest whole number, a half going to the even neighbour.
int guruhga(int uquvchi, int guruhlar) {
    // Example: 27 pupils in 2 groups gives q 13 with an exact half, and q is odd, so 14. Then 25
    // in 2 gives 12 (an even q keeps the half). And 11 in 3 gives 4, because r2 = 4 > 3.
    int q = uquvchi / guruhlar;
    const int r2 = 2 * (uquvchi % guruhlar);
    if (r2 > guruhlar || (r2 == guruhlar && q % 2 == 1)) ++q;
    return q;
}

std::string joylar(const School& s, const DarsLoyihasi& l) {
    const LoadTexts& t = s.tx().load;
    const int n = static_cast<int>(l.guruhlar.size());
    // Every class carrying the name is checked, and the first room too small for its share
    // refuses.
    for (const std::string& sinfNomi : l.sinflar)
        for (int c = 1; c <= sigim(s.sinfsoni, s.sinfbaza.size()); ++c) {
            if (s.sinfbaza[c].nomi != sinfNomi) continue;
            const int kerak = guruhga(s.sinfbaza[c].uquvchisoni, n);
            for (const GuruhLoyihasi& g : l.guruhlar)
                for (const std::string& xona : g.xonalar)
                    for (int r = 1; r <= sigim(s.xonasoni, s.xonabaza.size()); ++r) {
                        const xonatype& x = s.xonabaza[r];
                        // A room is too small only when it seats fewer than the share; an equal
                        // count passes.
                        if (x.nomi != xona || x.joysoni >= kerak) continue;
                        // `joyRaqamli` chooses between a message with both seat counts and one
                        // naming the class.
                        if (t.joyRaqamli)
                            return t.joyOldi + x.nomi + t.joyXonada + std::to_string(x.joysoni) + t.joySinf +
                                   std::to_string(kerak) + t.joyKeyin;
                        return t.joyOldi + x.nomi + t.joyXonada + sinfNomi + t.joyKeyin;
                    }
        }
    return {};
}

darstype yozuv(const School& s, const DarsLoyihasi& l, int sinf) {
    darstype d;
    d.sinf = static_cast<uint8_t>(sinf);
    d.juftligi = fitText(l.juftligi, cap::juftligi);
    d.guruhsoni = static_cast<uint8_t>(l.guruhlar.size());
    // The simultaneity flag is stored only for two or more groups; a single group keeps the
    // default.
    if (d.guruhsoni >= 2) d.birvaqtda = l.birvaqtda ? 1 : 0;
    for (int g = 1; g <= d.guruhsoni; ++g) {
        const GuruhLoyihasi& r = l.guruhlar[g - 1];
        guruhtype& gr = d.guruhlar[g];
        // Every group gets the same weekly hours, from the draft's single hours position.
        d.haftasoat[g] = static_cast<uint8_t>(bandQiymati(l.soatBandi));
        gr.fan = static_cast<uint8_t>(fanNomidan(s, r.fan));
        gr.ustoz = static_cast<uint8_t>(ustozNomidan(s, r.ustoz));
        // Room names that give 0 are skipped, and rooms past `maxBiriktirilgan` are dropped.
        for (const std::string& xona : r.xonalar) {
            const int x = xonaNomidan(s, xona);
            if (x != 0 && gr.biriktirilgan < maxBiriktirilgan) gr.xona[++gr.biriktirilgan] = static_cast<uint8_t>(x);
        }
        gr.taqiqfan = static_cast<uint8_t>(fanNomidan(s, r.taqiqfan));
        gr.urni = fitText(r.urni, cap::urni);
        gr.daftar = r.daftar ? 1 : 0;
    }
    return d;
}

// A change keeps the stored words of the rules it leaves as they are: a document of the
// other edition keeps its "Ha" when only the hours change.
void saqlanganSuzlar(const darstype& eski, darstype& yangi) {
    // Words are compared by the rule they express, not by their text. When the rule is the same,
    // the old text survives.
    if (juftlikQoidasi(yangi.juftligi) == juftlikQoidasi(eski.juftligi)) yangi.juftligi = eski.juftligi;
    // Only groups present in both records are compared, up to `maxGuruh`.
    const int n = std::min<int>({yangi.guruhsoni, eski.guruhsoni, maxGuruh});
    for (int g = 1; g <= n; ++g)
        if (urinQoidasi(yangi.guruhlar[g].urni) == urinQoidasi(eski.guruhlar[g].urni))
            yangi.guruhlar[g].urni = eski.guruhlar[g].urni;
}

// Whether the rewrite stores what the lesson holds already (placements aside).
bool birXil(const darstype& a, const darstype& b) {
    // Compares only the stored fields. Placements in the timetable play no part.
    if (a.sinf != b.sinf || a.juftligi != b.juftligi || a.birvaqtda != b.birvaqtda || a.guruhsoni != b.guruhsoni)
        return false;
    for (int g = 1; g <= std::min<int>(a.guruhsoni, maxGuruh); ++g) {
        const guruhtype &x = a.guruhlar[g], &y = b.guruhlar[g];
        if (a.haftasoat[g] != b.haftasoat[g] || x.fan != y.fan || x.ustoz != y.ustoz ||
            x.biriktirilgan != y.biriktirilgan || x.taqiqfan != y.taqiqfan || x.urni != y.urni || x.daftar != y.daftar)
            return false;
        // Room slots past the group's room count are not compared.
        for (int k = 1; k <= std::min<int>(x.biriktirilgan, maxBiriktirilgan); ++k)
            if (x.xona[k] != y.xona[k]) return false;
    }
    return true;
}

// The records a save writes, or its refusal.
struct Tayyorlov {
    std::string rad;
    std::vector<darstype> yangilar;
    bool uzgarmagan = false;  // a change that stores the lesson as it is
};

Tayyorlov tayyorlash(const School& s, const DarsLoyihasi& l, int dars) {
    const LoadTexts& t = s.tx().load;
    // The user-facing checks run first, so their message takes precedence over the structural ones
    // below.
    if (std::string m = darsnitekshirish(s, l); !m.empty()) return {m, {}};
    // Groups the editor cannot have, or names that no record carries, would store a lesson
    // that names no subject or teacher: the same refusal as an unchosen one.
    if (l.guruhlar.empty() || l.guruhlar.size() > maxGuruh) return {t.fanTanlanmadi, {}};
    for (const GuruhLoyihasi& g : l.guruhlar) {
        if (fanNomidan(s, g.fan) == 0) return {t.fanTanlanmadi, {}};
        if (ustozNomidan(s, g.ustoz) == 0) return {t.ustozTanlanmadi, {}};
    }
    const darstype* eski = dars != 0 ? darsi(s, dars) : nullptr;
    // A change of a lesson index that names no record refuses with `sigimNomsiz`.
    if (dars != 0 && !eski) return {t.sigimNomsiz, {}};

    Tayyorlov natija;
    for (const std::string& nomi : l.sinflar) {
        natija.yangilar.push_back(yozuv(s, l, sinfNomidan(s, nomi)));
        if (eski) break;  // change: exactly one class
    }
    // A non-empty class field can still yield no class names, which refuses here.
    if (natija.yangilar.empty()) return {t.sinfTanlanmadi, {}};
    if (eski) {
        saqlanganSuzlar(*eski, natija.yangilar.front());
        // This is compared after the old words are restored, so a word kept by `saqlanganSuzlar`
        // does not count as a change.
        natija.uzgarmagan = birXil(*eski, natija.yangilar.front());
    }
    std::vector<int> olinadi;
    // The edited lesson counts as removed, so its own load does not block the check.
    if (eski) olinadi.push_back(dars);
    if (SigimNatija n = sigimniTekshirish(s, olinadi, natija.yangilar); !n.sigadi()) return {sigimMatni(s, n), {}};
    return natija;
}

}  // namespace

std::string darsnitekshirish(const School& s, const DarsLoyihasi& l) {
    const LoadTexts& t = s.tx().load;
    const std::string& chiziq = s.tx().words.chiziq;
    // Check order: class field, then each group's unchosen subject or teacher, then repeats (only
    // for simultaneous groups), zero hours, pairing rules and finally rooms.
    if (l.sinfMaydoni.empty()) return t.sinfTanlanmadi;
    for (const GuruhLoyihasi& g : l.guruhlar) {
        if (g.fan == chiziq) return t.fanTanlanmadi;
        if (g.ustoz == chiziq) return t.ustozTanlanmadi;
    }
    if (l.birvaqtda)
        if (std::string m = takrorlar(t, l.guruhlar); !m.empty()) return m;
    const int qiymat = bandQiymati(l.soatBandi);
    if (qiymat == 0) return t.nolSoat;
    if (juftlikQoidasi(l.juftligi) == Juftlik::ha) {
        // A paired lesson needs more than 3 half-hours and a multiple of 4. Example: 8 passes, 6
        // gives `juftToq`, 2 gives `juftKam…`.
        if (qiymat <= 3) return t.juftKamOldi + darsSoatBandi(l.soatBandi) + t.juftKamKeyin;
        if (qiymat % 4 != 0) return t.juftToq;
    }
    // The room check comes last, and an empty result means every check passed.
    return joylar(s, l);
}

DarsSaqlash darsniSaqlash(School& s, const DarsLoyihasi& l, int dars) {
    Tayyorlov tayyor = tayyorlash(s, l, dars);
    if (!tayyor.rad.empty()) return {tayyor.rad, {}};
    DarsSaqlash natija;
    if (dars != 0) {
        natija.darslar.push_back(dars);
        // An unchanged lesson skips the flag, the unplacing and the list rebuild.
        if (tayyor.uzgarmagan) return natija;  // placements and the document stay as they are
        s.uzgardi = 1;
        // The lesson's placements are taken off before the record is replaced.
        darsniJadvaldanOlish(s, dars);
        s.darsbaza[dars] = tayyor.yangilar.front();
    } else {
        s.uzgardi = 1;
        // New lessons are appended in the order of the class names.
        for (const darstype& d : tayyor.yangilar) {
            const int L = s.yangiDars();
            s.darsbaza[L] = d;
            natija.darslar.push_back(L);
        }
    }
    rebuildLessonLists(s);
    return natija;
}

std::string saqlashRadi(const School& s, const DarsLoyihasi& l, int dars) { return tayyorlash(s, l, dars).rad; }

DarsOlinishi darsOlinishi(const School& s, const DarsLoyihasi& l, int dars) {
    DarsOlinishi o;
    const darstype* d = dars != 0 ? darsi(s, dars) : nullptr;
    // Only a change of an existing lesson whose class is in the table can lose placements;
    // anything else previews nothing.
    if (!d || !sinfi(s, d->sinf)) return o;
    const Tayyorlov tayyor = tayyorlash(s, l, dars);
    // A refused or unchanged save removes nothing, so the preview stays empty.
    if (!tayyor.rad.empty() || tayyor.uzgarmagan) return o;
    const Texts& tx = s.tx();
    std::vector<std::string> qatorlar;
    for (int kun = 1; kun <= ishKunlari; ++kun)
        for (int soat = 1; soat <= soatlar; ++soat)
            for (Xafta h : {toq, juft}) {
                const auto& katak = s.sinfbaza[d->sinf].jadval[kun][soat];
                bool bor = false, qulf = false;
                for (int g = 1; g <= std::clamp(katak.soni(h), 0, maxGuruh); ++g)
                    if (katak.dars(h)[g] == dars) {
                        bor = true;
                        // A cell counts as locked when any of the lesson's groups in it is locked.
                        qulf = qulf || katak.qulf(h)[g] != 0;
                    }
                if (!bor) continue;
                ++o.yarimSoatlar;
                if (qulf) ++o.qulflangan;
                std::string q = tx.kunnomlari[kun] + ", " + std::to_string(soat) + tx.lists.ustozSoat +
                                (h == toq ? tx.changeConfirmation.toqXafta : tx.changeConfirmation.juftXafta);
                if (qulf) q += tx.changeConfirmation.darsQulflangan;
                qatorlar.push_back(std::move(q));
            }
    if (o.bush()) return o;
    // The first line gives the counts, a blank line follows, then one line per placement.
    o.qatorlar = {xabarTuzish(tx.changeConfirmation.darsOlinadi, std::to_string(o.yarimSoatlar),
                              std::to_string(o.qulflangan)),
                  ""};
    o.qatorlar.insert(o.qatorlar.end(), qatorlar.begin(), qatorlar.end());
    return o;
}

}  // namespace zenkora
