#include "engine/lists/class_names.h"

namespace zenkora {

std::string sinfNomi(const Texts& tx, int daraja, int harf) {
    if (daraja < 1 || daraja > sinfDarajalari || harf < 1 || harf > sinfHarflariSoni) return {};
    return std::to_string(daraja) + "-" + tx.lists.sinfHarflari[harf];
}

bool sinfKatagi(const Texts& tx, std::string_view nomi, int& daraja, int& harf) {
    if (nomi.size() < 3 || nomi[0] < '1' || nomi[0] > '9' || nomi[1] != '-') return false;
    // One document serves both editions: a class written with the other edition's letter
    // (Latin "5-V" read by the Russian edition, Cyrillic "5-В" by the Uzbek one) has the
    // cell of the letter in the same place, so it is never made a second time there.
    const Texts& boshqa = texts(tx.edition == Edition::uz ? Edition::ru : Edition::uz);
    for (const Texts* t : {&tx, &boshqa})
        for (int h = 1; h <= sinfHarflariSoni; ++h)
            if (nomi.substr(2) == t->lists.sinfHarflari[h]) {
                daraja = nomi[0] - '0';
                harf = h;
                return true;
            }
    return false;
}

}  // namespace zenkora
