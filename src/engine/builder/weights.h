#pragma once
// Penalty weights of the automatic timetable builder and the weeks of the
// load statement. Nothing here is stored: every run starts with these
// defaults, the settings window edits one instance held by the school, and
// the builder takes a copy of it as a parameter for each cost or score.

#include <cstdint>

namespace zenkora {

struct PenaltyWeights {
    // Classes' timetable ("Sinflar dars jadvali uchun").
    int32_t sinfQuyilmagan = 1000;   // SpinEdit10: unplaced lesson of a class
    int32_t sinfKunlikOrtiq = 20;    // SpinEdit11: day above the class's maximum (shown, never scored)
    int32_t sinfKunlikKam = 20;      // SpinEdit12: day below the class's minimum
    int32_t sinfChetki = 30;         // SpinEdit13: first and last positions not kept
    int32_t sinfBushJoy = 30;        // SpinEdit14: gaps in a class's day

    // Teachers' timetable ("Ustozlar dars jadvali uchun").
    int32_t ustozQuyilmagan = 1000;  // SpinEdit16: unplaced lesson of a teacher
    int32_t ustozBittaBush = 10;     // SpinEdit17: one gap
    int32_t ustozKetmaKetBush = 10;  // SpinEdit18: consecutive gaps
    int32_t ustozBittaDars = 10;     // SpinEdit19: a day with one lesson
    int32_t ustozBinoUtish = 10;     // SpinEdit21: change of building
    int32_t ustozMetodKun = 10;      // SpinEdit15: lesson on a methodical day (shown, never scored)

    // Hygiene rules ("Sanitariya gigiyeniya qoidalari").
    int32_t gigiyena17 = 10;         // SpinEdit7: grades 1-7, heaviest day not Tuesday..Thursday
    int32_t gigiyena89 = 10;         // SpinEdit8: grades 8-9, heaviest day not Tuesday..Friday
    int32_t murakkabChegara = 10;    // SpinEdit9: hardest subjects at the edges of the day

    // Every weight is edited within this range.
    static constexpr int32_t kMin = 0;
    static constexpr int32_t kMax = 1000;

    bool operator==(const PenaltyWeights&) const = default;
};

// Weeks counted in the load statement (SpinEdit20, 1..40). Kept beside the
// weights because it shares their lifetime: reset to the default each run.
struct LoadStatementWeeks {
    int32_t xaftalar = 10;
    static constexpr int32_t kMin = 1;
    static constexpr int32_t kMax = 40;
    bool operator==(const LoadStatementWeeks&) const = default;
};

}  // namespace zenkora
