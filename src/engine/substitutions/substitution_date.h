#pragma once
// The date of a substitution against the weekday its lesson stands on.
#include <string>

#include "engine/school/school.h"

namespace zenkora {

struct ZamenKiritma;

// The weekday of a day number: 1 Monday .. 7 Sunday.
int weekdayOf(double date);

// The date a new substitution proposes: weekday `kun` (1 Monday .. 6 Saturday) of the
// week, Monday to Sunday, that holds `today`, so that a substitution entered during the
// week lands on the lesson's own day. Without a day to go by it is today.
double proposedZamenDate(double today, int kun);

// What to ask before OK stores `k` as record `zamen` (0 for a new one) when its date falls
// on another weekday than its lesson: the date with its weekday and the lesson's day.
// Empty when they agree, when the slot has no day, and when an edited record keeps the
// date it was stored with (that date was the user's choice when it was recorded).
std::string zamenDateQuestion(const School& s, int zamen, const ZamenKiritma& k);

}  // namespace zenkora
