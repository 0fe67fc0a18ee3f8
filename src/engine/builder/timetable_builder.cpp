/*
 * Steps the automatic builder. Construction clamps the weights and parameters, decodes the lessons
 * once, and sizes the grids and the chosen path's scratch. It then resets from the accepted
 * timetable, computes the teacher counters and scores the accepted timetable. Each construct
 * resets again, runs one path and scores the trial. tick compares that score with the accepted
 * one, and commit copies the trial over and rescores.
 */
#include "engine/builder/timetable_builder.h"

#include <algorithm>
#include <random>

#include "engine/builder/commit.h"

namespace zenkora {

namespace {

PenaltyWeights clamped(const PenaltyWeights& w) {
    PenaltyWeights c = w;
    // Each listed weight is forced into kMin..kMax, so 1500 becomes 1000 and -5 becomes 0.
    for (int32_t* v : {&c.sinfQuyilmagan, &c.sinfKunlikOrtiq, &c.sinfKunlikKam, &c.sinfChetki, &c.sinfBushJoy,
                       &c.ustozQuyilmagan, &c.ustozBittaBush, &c.ustozKetmaKetBush, &c.ustozBittaDars,
                       &c.ustozBinoUtish, &c.ustozMetodKun, &c.gigiyena17, &c.gigiyena89, &c.murakkabChegara})
        *v = std::clamp(*v, PenaltyWeights::kMin, PenaltyWeights::kMax);
    return c;
}

BuilderParams sane(BuilderParams p) {
    // Shift starts go into 1..soatlar, shift lesson counts into 0..soatlar, and working days into
    // 1..ishKunlari.
    for (int i = 1; i <= 3; ++i) p.izlashboshi[i] = std::clamp(p.izlashboshi[i], 1, soatlar);
    p.navbatdarslar = std::clamp(p.navbatdarslar, 0, soatlar);
    p.ishkuni = std::clamp(p.ishkuni, 1, ishKunlari);
    return p;
}

}  // namespace

TimetableBuilder::TimetableBuilder(School& s, const PenaltyWeights& w, const BuilderParams& prm,
                                   std::unique_ptr<RandomSource> rng, ConstructionPath path)
    : s_(s), w_(clamped(w)), prm_(sane(prm)), rng_(std::move(rng)), path_(path) {
    if (!rng_) rng_ = std::make_unique<SeededRandom>(std::random_device{}());
    facts_.build(s_);
    trial_.resize(facts_.sinfsoni, facts_.ustozsoni, facts_.xonasoni);
    if (path_ == ConstructionPath::fast) fast_.prepare(facts_);
    else plain_.prepare(facts_);
    // The counters read the reset trial grids and the work list's remainders, so the reset must
    // come first.
    rebuild();
    ustozHisoblagichlari(s_, facts_, prm_, work_, trial_, hisob_);
    qabul_ = jadvalnibaholash(s_, facts_, w_, prm_.ishkuni);
}

void TimetableBuilder::rebuild() {
    darslarniuzlashtirish(s_, facts_, work_);
    suxlarniuzlashtirish(s_, facts_, prm_, work_, trial_);
}

const jarimatype& TimetableBuilder::construct() {
    // Every construction starts again from the locked placements and full remainders, never from
    // the previous trial.
    rebuild();
    ConstructionInput in{s_, facts_, trial_, work_, prm_, w_, hisob_, *rng_, observer_};
    stats_ = path_ == ConstructionPath::fast ? fast_.run(in) : plain_.run(in);
    ++constructions_;
    sinov_ = sinovnibaholash(s_, facts_, trial_, work_, w_, prm_.ishkuni);
    return sinov_;
}

TickResult TimetableBuilder::tick(SearchMode mode) {
    construct();
    TickResult r;
    r.yaxshiroq = sinovYaxshiroq();
    // A trial that only equals or loses to the accepted score changes nothing, in every mode.
    if (!r.yaxshiroq) return r;
    if (mode == SearchMode::yaxshirogi) {
        r.toxtadi = true;
    } else if (mode == SearchMode::avtomat) {
        commit();
        r.qabulQilindi = true;
    }
    return r;
}

void TimetableBuilder::commit() {
    sinovniqabulqilish(s_, facts_, trial_);
    // The work list and trial grids are rebuilt to match the newly accepted timetable before it is
    // scored.
    rebuild();
    qabul_ = jadvalnibaholash(s_, facts_, w_, prm_.ishkuni);
}

}  // namespace zenkora
