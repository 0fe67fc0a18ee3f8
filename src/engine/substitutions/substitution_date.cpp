#include "engine/substitutions/substitution_date.h"

#include "engine/document/document_format.h"
#include "engine/document/ole_date.h"
#include "engine/grid/cells.h"
#include "engine/substitutions/substitution_records.h"

namespace zenkora {

namespace {

// The whole day number of a date, through the calendar so that a fraction, NaN or a day
// outside years 1..9999 lands where the rest of the program puts it.
int dayNumber(double date) {
    const SanaQismlari q = sanaQismlari(date);
    return sanaRaqami(q.yil, q.oy, q.kun);
}

bool lessonDay(int kun) { return kun >= 1 && kun <= ishKunlari; }

}  // namespace

int weekdayOf(double date) {
    // Day 0, 30 December 1899, was a Saturday.
    return ((dayNumber(date) + 5) % 7 + 7) % 7 + 1;
}

double proposedZamenDate(double today, int kun) {
    const int bugun = dayNumber(today);
    if (!lessonDay(kun)) return bugun;
    return bugun + (kun - weekdayOf(bugun));
}

std::string zamenDateQuestion(const School& s, int zamen, const ZamenKiritma& k) {
    if (!lessonDay(k.joy.kun)) return {};
    const int kun = weekdayOf(k.sana);
    if (kun == k.joy.kun) return {};
    if (zamen >= 1 && zamen <= sigim(s.zamensoni, s.zamenbaza.size()) && dayNumber(s.zamenbaza[zamen].sana) == dayNumber(k.sana))
        return {};
    const Texts& t = s.tx();
    return xabarTuzish(t.substitutions.sanaKunigaMosEmas, sanaMatni(k.sana, SanaFormati{}) + " — " + t.kunnomlari[kun],
                       t.kunnomlari[k.joy.kun]);
}

}  // namespace zenkora
