/*
 * Keeps the subject table: it adds subjects from a comma-separated list, changes one subject's
 * fields, and changes the field and difficulty of several subjects at once. Every path that writes
 * a subject sets both uzgardi and rejauzgardi. Names are cut to their field before the
 * case-insensitive duplicate test. The text fields are written through keptText, given the value
 * the record already holds. A new subject's slot is therefore reset to a default fantype first.
 */
#include "engine/lists/subjects.h"

#include <algorithm>

#include "engine/lists/names.h"
#include "engine/school/field_ranges.h"
#include "engine/school/fixed_text.h"
#include "engine/school/name_compare.h"
#include "engine/school/word_lists.h"

namespace zenkora {

namespace {
// The name is stored as given, since callers cut it beforehand. The short name and the field are
// passed to keptText together with the record's current values.
void yozish(fantype& f, const std::string& nomi, const std::string& qisqa, const FanMalumot& m) {
    f.nomi = nomi;
    f.qisqanomi = keptText(qisqa, cap::qisqanomi, f.qisqanomi);
    f.soxasi = keptText(m.soxasi, cap::soxasi, f.soxasi);
    f.murakkablik = static_cast<uint8_t>(baytOraligi.chegarala(m.murakkablik));
}
}  // namespace

std::string uzgartiriladiganSoxa(const School& s, int fan, int tanlangan, bool tanlandi) {
    const Edition e = s.tx().edition;
    // A subject number outside the table gives an empty field of its own.
    const std::string uzi = fan >= 1 && fan <= s.fansoni ? s.fanbaza[fan].soxasi : std::string();
    const bool royxatda = wordListIndex(e, WordList::fieldOfEducation, uzi) >= 0;
    // Without a pick, the subject keeps its own field when the box shows no item or when its own
    // field is no item of either list.
    if (!tanlandi && (tanlangan < 0 || !royxatda)) return uzi;
    return wordToStore(e, WordList::fieldOfEducation, uzi, tanlangan);
}

std::string qisqaNom(std::string_view nomi) { return fitText(nomi, 5); }

int fanTakrori(const School& s, std::string_view nomi, int tashqari) {
    for (int f = 1; f <= s.fansoni; ++f)
        if (f != tashqari && matnbirxil(s.fanbaza[f].nomi, nomi)) return f;
    return 0;
}

std::vector<NomNatijasi> fanlarniQushish(School& s, std::string_view matn, const FanMalumot& m) {
    std::vector<NomNatijasi> natija;
    // Only subjects actually added are counted, so a duplicate first name does not use up the
    // box's short name. For "Algebra, Fizika" with Algebra already taken, Fizika gets the box's
    // text.
    int qushildi = 0;
    for (const std::string& butun : nomlarniAjratish(matn)) {
        const std::string nomi = fitText(butun, cap::fanNomi);
        if (fanTakrori(s, nomi)) {
            natija.push_back({nomi, NomHolati::takror, 0});
            continue;
        }
        const int f = s.yangiFan();
        if (f == 0) {
            natija.push_back({nomi, NomHolati::tuldi, 0});
            break;
        }
        s.fanbaza[f] = fantype{};
        yozish(s.fanbaza[f], nomi, qushildi == 0 ? m.qisqanomi : qisqaNom(nomi), m);
        ++qushildi;
        s.uzgardi = 1;
        s.rejauzgardi = 1;
        natija.push_back({nomi, NomHolati::qushildi, f});
    }
    return natija;
}

bool fanniUzgartirish(School& s, int fan, std::string_view nomi, const FanMalumot& m) {
    if (fan < 1 || fan > s.fansoni) return false;
    const std::string kesilgan = keptText(nomi, cap::fanNomi, s.fanbaza[fan].nomi);
    // The subject itself is left out of the test, so changing only the letter case of its name
    // passes.
    if (fanTakrori(s, kesilgan, fan)) return false;
    yozish(s.fanbaza[fan], kesilgan, m.qisqanomi, m);
    s.uzgardi = 1;
    s.rejauzgardi = 1;
    return true;
}

void fanlarniUzgartirish(School& s, const std::vector<int>& fanlar, std::optional<int> soxa,
                         std::optional<int> murakkablik) {
    for (int f : fanlar) {
        if (f < 1 || f > s.fansoni) continue;
        fantype& r = s.fanbaza[f];
        // Passing tanlandi as true stores item soxa for every subject named, whatever its own
        // field was.
        if (soxa) r.soxasi = keptText(uzgartiriladiganSoxa(s, f, *soxa, true), cap::soxasi, r.soxasi);
        if (murakkablik) r.murakkablik = static_cast<uint8_t>(baytOraligi.chegarala(*murakkablik));
    }
    // Both flags are set even when no number in the list names a subject.
    s.uzgardi = 1;
    s.rejauzgardi = 1;
}

}  // namespace zenkora
