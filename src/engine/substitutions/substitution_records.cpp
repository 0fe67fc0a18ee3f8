/*
 * Writes, deletes and lists the substitution records kept from index 1 in the school's
 * `zamenbaza`, with the count given by `sigim` of `zamensoni` and the table size. Names typed in
 * the editor become table indexes through `nomBilan`, and `uchlik` with the name helpers turns
 * them back into text when rows are listed. `zamenniYozish` either claims a new slot with
 * `yangiZamen` and fixes its lesson place there, or overwrites an existing record.
 * `zamenlarniUchirish` closes the kept records up in order. Each function that changes the table
 * sets `uzgardi`.
 */
#include "engine/substitutions/substitution_records.h"

#include <algorithm>

#include "engine/grid/cells.h"

namespace zenkora {

namespace {

// Linear search over indexes 1..count that returns the first record whose name equals `nom`, so
// duplicates resolve to the lowest index. An empty name, the dash text or an unmatched name gives
// 0. Example: names "A" at 1 and "B" at 2 with `nom` "B" returns 2.
template <class T, class Nom>
int nomBilan(const std::vector<T>& baza, int soni, const std::string& nom, const std::string& chiziq, Nom nomi) {
    if (nom.empty() || nom == chiziq) return 0;
    for (int i = 1; i <= sigim(soni, baza.size()); ++i)
        if (nomi(baza[i]) == nom) return i;
    return 0;
}

// Clamps before narrowing so an out-of-range index cannot wrap around. For example 300 stores 255
// and -1 stores 0.
uint8_t bayt(int v) { return static_cast<uint8_t>(std::clamp(v, 0, 255)); }

// Teacher, subject and room joined by ", ". A part stored as none ("-" in the editor) is
// left out with its separator, so that a lesson given without a teacher does not read as
// a row with its first name missing.
std::string uchlik(const School& s, int ustoz, int fan, int xona) {
    std::string m;
    for (const std::string& nom : {ustozNomi(s, ustoz), fanNomi(s, fan), xonaNomi(s, xona)}) {
        // A zero or unknown index yields an empty name, so that part and its separator are
        // dropped.
        if (nom.empty()) continue;
        if (!m.empty()) m += ", ";
        m += nom;
    }
    return m;
}

}  // namespace

ZamenYozish zamenniYozish(School& s, int zamen, const ZamenKiritma& k) {
    const int soni = sigim(s.zamensoni, s.zamenbaza.size());
    // Anything outside 0..count is refused before the table is touched.
    if (zamen < 0 || zamen > soni) return {ZamenRad::yuqYozuv, 0};
    if (zamen == 0) {
        // Checked before `yangiZamen` claims a slot, so a refusal leaves the table as it was.
        if (k.joy.dars == 0 || k.joy.kun == 0) return {ZamenRad::yuqDars, 0};
        zamen = s.yangiZamen();
        if (zamen == 0) return {ZamenRad::tuliq, 0};
        zamentype& z = s.zamenbaza[zamen];
        // Resets the claimed slot so no field left by an earlier record survives.
        z = zamentype{};
        z.kun = bayt(k.joy.kun);
        z.soat = bayt(k.joy.soat);
        z.sinf = bayt(k.joy.sinf);
        z.dars = k.joy.dars;
        z.guruh = bayt(k.joy.guruh);
    }
    // From here on, both a new and an existing record get the same edits. Day, period, class,
    // lesson and group are set only in the branch above.
    zamentype& z = s.zamenbaza[zamen];
    const std::string& chiziq = s.tx().words.chiziq;
    auto ustoz = [&](const std::string& n) {
        return nomBilan(s.ustozbaza, s.ustozsoni, n, chiziq, [](const ustoztype& u) -> const std::string& { return u.familiya; });
    };
    auto fan = [&](const std::string& n) {
        return nomBilan(s.fanbaza, s.fansoni, n, chiziq, [](const fantype& f) -> const std::string& { return f.nomi; });
    };
    auto xona = [&](const std::string& n) {
        return nomBilan(s.xonabaza, s.xonasoni, n, chiziq, [](const xonatype& x) -> const std::string& { return x.nomi; });
    };
    // Any value other than `juft` is stored as `toq`.
    z.xafta = k.xafta == juft ? juft : toq;
    z.sana = k.sana;
    z.eskiustoz = ustoz(k.eskiUstoz);
    // Subject and room indexes are narrowed with `bayt`; teacher indexes are stored as they come.
    z.eskifan = bayt(fan(k.eskiFan));
    z.eskixona = bayt(xona(k.eskiXona));
    z.yangiustoz = ustoz(k.yangiUstoz);
    z.yangifan = bayt(fan(k.yangiFan));
    z.yangixona = bayt(xona(k.yangiXona));
    s.uzgardi = 1;
    return {ZamenRad::yuq, zamen};
}

std::string zamenRadMatni(const School& s, ZamenRad rad) {
    const SubstitutionsTexts& t = s.tx().substitutions;
    switch (rad) {
        case ZamenRad::tuliq: return t.ruyxatTuliq;
        case ZamenRad::yuqDars: return t.darsYuq;
        case ZamenRad::yuqYozuv: return t.yozuvYuq;
        default: return {};
    }
}

int zamenlarniUchirish(School& s, const std::vector<int>& zamenlar) {
    const int soni = sigim(s.zamensoni, s.zamenbaza.size());
    // One flag per index, with slot 0 unused, so repeated numbers just set the same flag twice.
    std::vector<char> uchadi(static_cast<std::size_t>(soni) + 1, 0);
    for (int z : zamenlar)
        if (z >= 1 && z <= soni) uchadi[z] = 1;
    int qoldi = 0;
    // Single pass compaction: `qoldi` counts the kept records and each one is copied down to that
    // position. Example with 4 records, deleting {2}: 1 stays, 3 moves to 2, 4 moves to 3, the
    // count becomes 3 and the function returns 1.
    for (int z = 1; z <= soni; ++z) {
        if (uchadi[z]) continue;
        ++qoldi;
        if (qoldi != z) s.zamenbaza[qoldi] = s.zamenbaza[z];
    }
    const int uchdi = soni - qoldi;
    if (uchdi > 0) s.uzgardi = 1;
    s.zamensoni = qoldi;
    return uchdi;
}

std::vector<ZamenQatori> zamenQatorlari(const School& s, const std::string* ustoz, const SanaFormati& format) {
    const SubstitutionsTexts& t = s.tx().substitutions;
    std::vector<ZamenQatori> r;
    for (int n = 1; n <= sigim(s.zamensoni, s.zamenbaza.size()); ++n) {
        const zamentype& z = s.zamenbaza[n];
        // A null `ustoz` lists every record. Otherwise names are compared, so a record with
        // teacher index 0 matches an empty name.
        if (ustoz && ustozNomi(s, z.yangiustoz) != *ustoz && ustozNomi(s, z.eskiustoz) != *ustoz) continue;
        ZamenQatori q;
        q.zamen = n;
        q.sana = z.sana;
        q.sanaMatni = sanaMatni(z.sana, format);
        q.xafta = z.xafta == toq ? t.toq : t.juft;
        // A day outside 1..`kunlar` shows as empty text.
        q.kun = z.kun >= 1 && z.kun <= kunlar ? s.tx().qisqakunnomlari[z.kun] : std::string();
        q.soat = std::to_string(z.soat);
        q.sinf = sinfNomi(s, z.sinf);
        // `boredi` is built from the old teacher, subject and room, and `uzgardi` from the new
        // ones.
        q.boredi = uchlik(s, z.eskiustoz, z.eskifan, z.eskixona);
        q.uzgardi = uchlik(s, z.yangiustoz, z.yangifan, z.yangixona);
        r.push_back(std::move(q));
    }
    return r;
}

}  // namespace zenkora
