#pragma once
// Penalty weights of the automatic timetable builder and the weeks of the
// load statement. The document stores neither: every run starts with the
// default weights, the weeks come back from the preferences file, the
// settings window edits one instance held by the school, and the builder
// takes a copy of the weights as a parameter for each cost or score.

#include <cstdint>

namespace zenkora {

struct PenaltyWeights {
    // Classes' timetable ("Sinflar dars jadvali uchun").
    int32_t sinfQuyilmagan = 1000;   // unplaced lesson of a class
    int32_t sinfKunlikOrtiq = 20;    // day above the class's maximum (shown, never scored)
    int32_t sinfKunlikKam = 20;      // day below the class's minimum
    int32_t sinfChetki = 30;         // first and last positions not kept
    int32_t sinfBushJoy = 30;        // gaps in a class's day

    // Teachers' timetable ("Ustozlar dars jadvali uchun").
    int32_t ustozQuyilmagan = 1000;  // unplaced lesson of a teacher
    int32_t ustozBittaBush = 10;     // one gap
    int32_t ustozKetmaKetBush = 10;  // consecutive gaps
    int32_t ustozBittaDars = 10;     // a day with one lesson
    int32_t ustozBinoUtish = 10;     // change of building
    int32_t ustozMetodKun = 10;      // lesson on a methodical day (shown, never scored)

    // Hygiene rules ("Sanitariya gigiyeniya qoidalari").
    int32_t gigiyena17 = 10;         // grades 1-7, heaviest day not Tuesday..Thursday
    int32_t gigiyena89 = 10;         // grades 8-9, heaviest day not Tuesday..Friday
    int32_t murakkabChegara = 10;    // hardest subjects at the edges of the day

    // Every weight is edited within this range.
    static constexpr int32_t kMin = 0;
    static constexpr int32_t kMax = 1000;

    bool operator==(const PenaltyWeights&) const = default;
};

// Weeks counted in the load statement (1..40). Kept beside the weights,
// edited with them; unlike them it is kept from one run to the next.
struct LoadStatementWeeks {
    int32_t xaftalar = 10;
    static constexpr int32_t kMin = 1;
    static constexpr int32_t kMax = 40;
    bool operator==(const LoadStatementWeeks&) const = default;
};

}  // namespace zenkora
