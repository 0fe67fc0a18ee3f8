/*
 * Finds the vacancy teacher by its localized name or creates it, then records its index in the
 * school.
 */
#include "engine/load/vacancy_teacher.h"

#include <algorithm>

#include "engine/load/name_lookup.h"

namespace zenkora {

int vakantniTaminlash(School& s) {
    const std::string& vakant = s.tx().words.vakant;
    int t = ustozNomidan(s, vakant);
    if (t == 0) {
        // A 0 from yangiUstoz leaves the school unchanged except vakantindeks, which becomes 0.
        t = s.yangiUstoz();
        if (t != 0) {
            // The record is reset before it is named, so it starts with default fields.
            s.ustozbaza[t] = ustoztype{};
            s.ustozbaza[t].familiya = vakant;
            const int kunlari = std::clamp<int>(s.sozlamalar.ishkuni, 1, ishKunlari);
            for (int kun = 1; kun <= kunlari; ++kun)
                for (int soat = 1; soat <= soatlar; ++soat) {
                    s.ustozbaza[t].jadval[kun].soatlar[soat].toqish = 1;
                    s.ustozbaza[t].jadval[kun].soatlar[soat].juftish = 1;
                }
            s.uzgardi = 1;
        }
    }
    s.vakantindeks = t;
    return t;
}

}  // namespace zenkora
