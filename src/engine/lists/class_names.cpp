#include "engine/lists/class_names.h"

namespace zenkora {

std::string sinfNomi(const Texts& tx, int daraja, int harf) {
    if (daraja < 1 || daraja > sinfDarajalari || harf < 1 || harf > sinfHarflariSoni) return {};
    return std::to_string(daraja) + "-" + tx.lists.sinfHarflari[harf];
}

bool sinfKatagi(const Texts& tx, std::string_view nomi, int& daraja, int& harf) {
    if (nomi.size() < 3 || nomi[0] < '1' || nomi[0] > '9' || nomi[1] != '-') return false;
    for (int h = 1; h <= sinfHarflariSoni; ++h)
        if (nomi.substr(2) == tx.lists.sinfHarflari[h]) {
            daraja = nomi[0] - '0';
            harf = h;
            return true;
        }
    return false;
}

}  // namespace zenkora
