#pragma once
// A copy of trial grids kept only to be compared with later ones. Trial grids are
// megabytes of mostly zero bytes (empty cells, unused days and periods), so the copy
// holds their bytes with each run of zeros replaced by its length: a fraction of the
// grids' size, held for as long as a search lasts.
//
// Equal bytes are equal grids. Grids equal field by field whose padding bytes differ
// compare unequal: the caller then does the work the comparison would have saved.
#include <cstdint>
#include <vector>

#include "engine/builder/trial_grids.h"

namespace zenkora {

class GridSnapshot {
public:
    void take(const TrialGrids& t);
    bool sameAs(const TrialGrids& t) const;
    bool taken() const { return taken_; }
    std::size_t bytes() const { return runs_.capacity(); }

private:
    std::vector<uint8_t> runs_;  // per grid table: (zero-run length, literal length, literal bytes)...
    std::size_t sizes_[3] = {0, 0, 0};
    bool taken_ = false;
};

}  // namespace zenkora
