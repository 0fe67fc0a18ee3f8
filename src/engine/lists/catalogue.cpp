/*
 * Copies the edition's catalogue subjects into new records of the subject table, skipping names
 * already present once cut to the name field. It counts those that find no free record, so that
 * `katalogSigmadiMatni` can report them.
 */
#include "engine/lists/catalogue.h"

#include "engine/lists/subjects.h"
#include "engine/school/fixed_text.h"

namespace zenkora {

KatalogNatija katalogdanQushish(School& s) {
    KatalogNatija n;
    s.uzgardi = 1;
    s.rejauzgardi = 1;
    for (const KatalogFani& k : s.tx().lists.katalog) {
        const std::string nomi = fitText(k.nomi, cap::fanNomi);
        if (fanTakrori(s, nomi)) continue;
        const int f = s.yangiFan();
        // A full table does not end the pass, so every later missing subject is counted too.
        if (f == 0) {
            ++n.sigmadi;
            continue;
        }
        fantype& x = s.fanbaza[f];
        x = fantype{};
        x.nomi = nomi;
        x.qisqanomi = fitText(k.qisqanomi, cap::qisqanomi);
        x.soxasi = fitText(k.soxasi, cap::soxasi);
        x.murakkablik = k.murakkablik;
        // The catalogue's hours are 0-based and the record's are 1-based.
        for (int g = 1; g <= 9; ++g) x.dts[g] = k.dts[g - 1];
        ++n.qushildi;
    }
    return n;
}

std::string katalogSigmadiMatni(const School& s, const KatalogNatija& n) {
    if (n.sigmadi == 0) return {};
    const ListsTexts& t = s.tx().lists;
    return t.katalogSigmadiOldi + std::to_string(n.sigmadi) + t.katalogSigmadiKeyin;
}

}  // namespace zenkora
