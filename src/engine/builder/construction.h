#pragma once
// One construction: periods 1..14, and for each period days 1..6, candidate passes
// at the slot until none is left; each pass places the cheapest candidate, ties
// drawn uniformly. Two forms that choose the same entries with the same costs:
// the plain one asks every check and cost afresh, the fast one keeps per-entry
// answers for whole days and recomputes only what a placement can have changed.
#include <cstdint>
#include <vector>

#include "engine/builder/builder_params.h"
#include "engine/builder/grid_snapshot.h"
#include "engine/builder/feasibility.h"
#include "engine/builder/random_source.h"
#include "engine/builder/weights.h"
#include "engine/builder/work_list.h"

namespace zenkora {

struct nomzodtype {
    int32_t ish = 0;   // work entry
    int32_t narx = 0;  // its cost, the teachers' bottleneck bonus included
    bool operator==(const nomzodtype&) const = default;
};

// Sees every candidate pass: its slot, its candidates in entry order and the entry placed.
class ConstructionObserver {
public:
    virtual ~ConstructionObserver() = default;
    virtual void pass(int d, int p, const nomzodtype* begin, const nomzodtype* end, int32_t chosen) = 0;
};

struct ConstructionStats {
    int64_t nomzodlar = 0;  // candidates over all passes
    int64_t quyishlar = 0;  // placements
};

// Everything a construction reads and writes, owned by the builder.
struct ConstructionInput {
    const School& s;
    const LessonFacts& f;
    TrialGrids& t;
    WorkList& w;
    const BuilderParams& prm;
    const PenaltyWeights& wt;
    const std::vector<UstozHisob>& hisob;  // the teachers' launch counters
    RandomSource& rng;
    ConstructionObserver* kuzatuvchi = nullptr;
};

class PlainConstruction {
public:
    void prepare(const LessonFacts& f);
    ConstructionStats run(ConstructionInput& in);

private:
    std::vector<nomzodtype> nomzodlar_;
    std::vector<int32_t> tie_;
    std::vector<int32_t> tuliqSoni_;               // per teacher: shift-1 both-week listings
    std::vector<std::vector<int32_t>> tuliqRuyxat_;  // per teacher: those listings, sized from the school
};

class FastConstruction {
public:
    void prepare(const LessonFacts& f);
    ConstructionStats run(ConstructionInput& in);

private:
    struct Masks {
        uint16_t both = 0, odd = 0, even = 0;
        bool operator==(const Masks&) const = default;
    };
    // What the costs of one class's candidates read of the class at the current slot,
    // besides the entries themselves: found when all its candidates are scored, and kept
    // while only other classes' placements take its entries' teachers or rooms.
    struct ClassAtSlot {
        int32_t fitBoth = 0, fitBothOrGroupHalf = 0;  // fitting entries, counted as the costs count them
        int32_t oddFits = 0, evenFits = 0;            // entries fitting the odd / the even half alone
        uint32_t range = 0;                           // periods p..the class's last, as bits
        int32_t hardest = 0;
        bool firstOdd = false, firstEven = false, prevHardOdd = false, prevHardEven = false;
        bool scored = false;  // the fields from `range` on hold for the current slot
    };
    // Fit flags of an entry at the current slot.
    static constexpr uint8_t kFitBoth = 1, kFitOdd = 2, kFitEven = 4;

    bool refreshMasks(const BuilderView& v, int k, int d, int r0, int r1);
    // A placement of another lesson took cells at periods p..top of day d: clears the periods
    // where entry k no longer finds its class's halves (when in the same class), a free
    // teacher or room.
    bool dropTakenPeriods(const BuilderView& v, int k, int d, int p, int top, bool ownClass);
    void refreshClass(const ConstructionInput& in, const BuilderView& v, int c, int d, int p);
    // Only the entries listed as changed in class c are looked at again.
    void refreshChangedEntries(const ConstructionInput& in, const BuilderView& v, int c, int d, int p);
    void scoreSlot(const ConstructionInput& in, const BuilderView& v, int c, int d, int p);
    uint8_t fitFlags(int k, int d, int p) const;
    void countFits(int k, uint8_t flags, int sign, ClassAtSlot& cs) const;
    // What entry k's remainder and kind ask of the fit flags.
    static constexpr uint8_t kNeedBoth = 1, kNeedHalf = 2, kGroup = 4;
    void setNeed(const LessonFacts& f, const WorkList& w, int k);
    // Both forms below inline this one body: the one built for processors with a bit-count
    // instruction turns each std::popcount into that instruction, the other into a library call.
    int32_t entryCost(const ConstructionInput& in, int c, int k, int d, int p);
    int32_t entryCostPopcnt(const ConstructionInput& in, int c, int k, int d, int p);
    int32_t entryCostAny(const ConstructionInput& in, int c, int k, int d, int p);
    int32_t costOf(const ConstructionInput& in, int c, int k, int d, int p) {
        return popcnt_ ? entryCostPopcnt(in, c, k, d, p) : entryCostAny(in, c, k, d, p);
    }
    // A teacher's count of both-week listings moved by `delta`; a class whose candidates
    // take that teacher's bonus is scored again when the count crosses the bonus limit.
    void countFull(const LessonFacts& f, int32_t u, int delta);
    void countFullOf(const LessonFacts& f, int k, int delta);
    int32_t withBonus(const LessonFacts& f, int k) const;
    // The class's cheapest candidate cost with the bonuses, and its entries at that cost.
    void classBest(const LessonFacts& f, int c);
    // Class c is to be looked at again before the next pass: every entry (`whole`) or the
    // changed ones only.
    void markClass(int c, bool whole);
    // Class c has candidates: the passes look at it.
    void listWithCandidates(int c);

    std::vector<Masks> masks_;        // (entry, day) -> periods where each half kind fits
    std::vector<uint8_t> dirty_;      // per class: 0 clean, 1 changed entries only, 2 every entry
    std::vector<int32_t> dirtyList_;  // the classes with dirty_ set
    // The classes a pass compares: every class with candidates, and some that lost them
    // since (dropped at the next pass); in no particular order.
    std::vector<int32_t> withCandidates_;
    std::vector<uint8_t> listed_;     // per class: in withCandidates_
    std::vector<int32_t> changed_;    // per class, at the class's offset: entries whose masks changed
    std::vector<int32_t> changedCount_;
    std::vector<uint8_t> changedMark_;  // per entry: listed in changed_
    std::vector<int32_t> live_;       // per class, at the class's offset: valid entries with a remainder
    std::vector<int32_t> liveCount_;
    std::vector<int32_t> candCount_;  // per class
    std::vector<int32_t> cand_;       // per class, at the class's offset in the class entry table
    std::vector<uint8_t> flags_;      // per live entry: fit flags at the current slot
    std::vector<uint8_t> need_;       // per entry: kNeedBoth, kNeedHalf, kGroup
    std::vector<int8_t> kind_;        // per entry: half kind at the current slot
    std::vector<int32_t> cost_;       // per entry: cost before the bonus
    std::vector<ClassAtSlot> classAt_;  // per class
    std::vector<int32_t> tuliqSoni_;  // per teacher: shift-1 both-week listings
    std::vector<int32_t> bonus_;      // per teacher: its bottleneck bonus this construction
    std::vector<uint8_t> bonusable_;  // per entry: a shift-1 entry with a teacher who has a bonus
    std::vector<int32_t> tie_;
    std::vector<nomzodtype> seen_;    // candidates of a pass, for the observer only
    // Each class's cheapest candidates are kept between passes: a pass then compares one
    // figure per class instead of every candidate of the school.
    std::vector<uint8_t> bestDirty_;  // per class: its cheapest candidates to find again
    std::vector<int32_t> bestCost_;   // per class
    std::vector<int32_t> bestCount_;  // per class: entries at that cost
    std::vector<int32_t> bestTie_;    // per class, at the class's offset in the class entry table
    int64_t candidates_ = 0;          // over all classes, at the current slot
    bool popcnt_ = false;             // the processor counts bits itself
    std::vector<uint8_t> prevTeacher_;  // per teacher: what the costs read of period p - 1
    // Constructions start from the accepted timetable, the same until one is accepted: the
    // masks of the start are kept with the grids and remainders they were found for (the
    // grids as a compact copy: a full one would be megabytes for the whole search).
    GridSnapshot startGrids_;
    std::vector<int32_t> startRemainders_;
    std::vector<Masks> startMasks_;
};

}  // namespace zenkora

