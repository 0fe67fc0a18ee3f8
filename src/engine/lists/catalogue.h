#pragma once
// Adding the edition's standard subjects that the subject table does not hold yet.
#include <string>

#include "engine/school/school.h"

namespace zenkora {

struct KatalogNatija {
    int qushildi = 0;  // subjects added
    int sigmadi = 0;   // catalogue subjects missing from the table that did not fit in it
};

// Adds every catalogue subject whose name (cut to its field) no subject has, letter case
// aside, with its short name, field, difficulty and state-standard hours, and no curriculum
// hours. Sets `uzgardi` and `rejauzgardi`.
KatalogNatija katalogdanQushish(School& s);

// The message for subjects that did not fit; empty when all did.
std::string katalogSigmadiMatni(const School& s, const KatalogNatija& n);

}  // namespace zenkora
