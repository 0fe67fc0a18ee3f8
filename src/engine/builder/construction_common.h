#pragma once
// Pieces both construction forms share: the choice among the cheapest candidates.
#include <cstdint>

#include "engine/builder/random_source.h"

namespace zenkora::construction_detail {

// Above every reachable cost (weights are at most 1000); a cost equal to it would still tie.
inline constexpr int32_t kEngYuqori = 10000000;

// Draws among the `m` tied entries; the draw is skipped when there is no choice.
inline int32_t drawTie(const int32_t* tie, int m, RandomSource& rng) {
    return tie[m > 1 ? static_cast<int>(rng.below(static_cast<uint32_t>(m))) : 0];
}

}  // namespace zenkora::construction_detail
