#pragma once
// The automatic timetable builder as a caller steps it: launch on a school, then one
// construction at a time. Each construction rebuilds the work list and the trial grids,
// builds a complete trial timetable and scores it; the caller compares, commits or
// stops. Randomness comes only from the injected source.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/builder/builder_params.h"
#include "engine/builder/construction.h"
#include "engine/builder/evaluation.h"
#include "engine/builder/lesson_facts.h"
#include "engine/builder/random_source.h"
#include "engine/builder/trial_grids.h"
#include "engine/builder/weights.h"
#include "engine/builder/work_list.h"
#include "engine/school/school.h"

namespace zenkora {

enum class ConstructionPath { fast, plain };

// What the search does with a strictly better trial: stop and wait ("Yaxshirog'i"),
// commit it and go on ("Avtomat"), or nothing (any other mode text).
enum class SearchMode { yaxshirogi, avtomat, boshqa };

struct TickResult {
    bool yaxshiroq = false;     // the trial scored strictly below the accepted timetable
    bool toxtadi = false;       // the search stops with the trial waiting to be accepted
    bool qabulQilindi = false;  // the trial was committed
};

class TimetableBuilder {
public:
    // The launch: decodes the lessons, builds the work list, resets the trial grids,
    // computes the teachers' counters and scores the accepted timetable. The school must
    // outlive the builder; its lessons must not change while the builder is in use
    // (launch a new builder after an edit). Without a source, one is seeded once here.
    TimetableBuilder(School& s, const PenaltyWeights& w, const BuilderParams& prm,
                     std::unique_ptr<RandomSource> rng = nullptr, ConstructionPath path = ConstructionPath::fast);

    // Out-of-range weights were clamped when the builder was made.
    const PenaltyWeights& weights() const { return w_; }
    // Sees every candidate pass of the following constructions (nullptr: none).
    void setObserver(ConstructionObserver* o) { observer_ = o; }

    // One construction and its score.
    const jarimatype& construct();
    // One search tick: a construction, then the mode's action on a strictly better trial.
    TickResult tick(SearchMode mode);
    // Puts the last trial into the accepted timetable, rebuilds the work list and the trial
    // grids from it and scores it again. Marks the document changed.
    void commit();

    const jarimatype& qabuljarima() const { return qabul_; }
    const jarimatype& sinovjarima() const { return sinov_; }
    bool sinovYaxshiroq() const { return sinov_.qiymat < qabul_.qiymat; }

    int64_t constructions() const { return constructions_; }
    const ConstructionStats& lastStats() const { return stats_; }
    const TrialGrids& trial() const { return trial_; }
    const WorkList& workList() const { return work_; }
    const LessonFacts& facts() const { return facts_; }
    const std::vector<UstozHisob>& teacherCounters() const { return hisob_; }
    const BuilderParams& params() const { return prm_; }

private:
    void rebuild();

    School& s_;
    PenaltyWeights w_;
    BuilderParams prm_;
    std::unique_ptr<RandomSource> rng_;
    ConstructionPath path_;
    ConstructionObserver* observer_ = nullptr;
    LessonFacts facts_;
    WorkList work_;
    TrialGrids trial_;
    std::vector<UstozHisob> hisob_;
    PlainConstruction plain_;
    FastConstruction fast_;
    jarimatype qabul_, sinov_;
    ConstructionStats stats_;
    int64_t constructions_ = 0;
};

}  // namespace zenkora
