/*
 * Matches the words stored for a pairing rule, a group's position and the vacancy teacher against
 * both editions' stored words, and maps a rule back to one edition's word. The display functions
 * use the readers to swap a word either edition writes for the given edition's own, and pass any
 * other text through as stored.
 */
#include "engine/school/edition_words.h"

#include <algorithm>

namespace zenkora {

namespace {

const StoredWords& uz() { return texts(Edition::uz).words; }
const StoredWords& ru() { return texts(Edition::ru).words; }

// The member pointer picks which stored word is compared, so one helper serves every kind of word.
bool ikkisidan(std::string_view soz, const std::string StoredWords::*maydon) {
    return soz == uz().*maydon || soz == ru().*maydon;
}

}  // namespace

Juftlik juftlikQoidasi(std::string_view soz) {
    if (ikkisidan(soz, &StoredWords::ha)) return Juftlik::ha;
    if (ikkisidan(soz, &StoredWords::yuq)) return Juftlik::yuq;
    if (ikkisidan(soz, &StoredWords::agar)) return Juftlik::agar;
    return Juftlik::yuq_belgi;
}

Urin urinQoidasi(std::string_view soz) {
    if (ikkisidan(soz, &StoredWords::birinchi)) return Urin::birinchi;
    if (ikkisidan(soz, &StoredWords::oxirgi)) return Urin::oxirgi;
    return Urin::yuq_belgi;
}

const std::string& juftlikSozi(const StoredWords& w, Juftlik j) {
    switch (j) {
        case Juftlik::ha: return w.ha;
        case Juftlik::yuq: return w.yuq;
        case Juftlik::agar: return w.agar;
        case Juftlik::yuq_belgi: break;
    }
    // yuq_belgi, and any value the switch does not name, ends here with the edition's dash word.
    return w.chiziq;
}

const std::string& urinSozi(const StoredWords& w, Urin u) {
    switch (u) {
        case Urin::birinchi: return w.birinchi;
        case Urin::oxirgi: return w.oxirgi;
        case Urin::yuq_belgi: break;
    }
    return w.chiziq;
}

std::string juftlikKurinishi(const StoredWords& w, const std::string& saqlangan) {
    const Juftlik j = juftlikQoidasi(saqlangan);
    return j == Juftlik::yuq_belgi ? saqlangan : juftlikSozi(w, j);
}

std::string urinKurinishi(const StoredWords& w, const std::string& saqlangan) {
    const Urin u = urinQoidasi(saqlangan);
    return u == Urin::yuq_belgi ? saqlangan : urinSozi(w, u);
}

bool vakantNomimi(std::string_view nomi) { return ikkisidan(nomi, &StoredWords::vakant); }

int vakantUstoz(const School& s) {
    // The start is clamped to the table's last index, so a count larger than the table cannot read
    // past it. The scan runs downward and stops at 1, leaving 0 to mean none: with 60 teachers it
    // tests 60, 59, … 1.
    const int soni = std::min<int>(s.ustozsoni, static_cast<int>(s.ustozbaza.size()) - 1);
    for (int t = soni; t >= 1; --t)
        if (vakantNomimi(s.ustozbaza[static_cast<std::size_t>(t)].familiya)) return t;
    return 0;
}

}  // namespace zenkora
