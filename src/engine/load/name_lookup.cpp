/*
 * Binds a name shown in a window to its record index by scanning a table from its last counted
 * record down to 1, so a repeated name resolves to the highest index. All four lookups share one
 * template and differ only in the table and the field that holds the name.
 */
#include "engine/load/name_lookup.h"

#include "engine/grid/cells.h"

namespace zenkora {

namespace {

template <class Table, class Name>
int oxirgisi(const Table& t, int soni, std::string_view nomi, Name name) {
    // Index 0 is never compared, because 0 is the not-found result.
    for (int i = sigim(soni, t.size()); i >= 1; --i)
        if (name(t[i]) == nomi) return i;
    return 0;
}

}  // namespace

int sinfNomidan(const School& s, std::string_view nomi) {
    return oxirgisi(s.sinfbaza, s.sinfsoni, nomi, [](const sinftype& r) -> const std::string& { return r.nomi; });
}
int fanNomidan(const School& s, std::string_view nomi) {
    return oxirgisi(s.fanbaza, s.fansoni, nomi, [](const fantype& r) -> const std::string& { return r.nomi; });
}
int ustozNomidan(const School& s, std::string_view nomi) {
    return oxirgisi(s.ustozbaza, s.ustozsoni, nomi, [](const ustoztype& r) -> const std::string& { return r.familiya; });
}
int xonaNomidan(const School& s, std::string_view nomi) {
    return oxirgisi(s.xonabaza, s.xonasoni, nomi, [](const xonatype& r) -> const std::string& { return r.nomi; });
}

}  // namespace zenkora
