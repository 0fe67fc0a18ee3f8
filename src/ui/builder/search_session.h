#pragma once
// One opening of the search window: a copy of the school and the builder that works on
// it. Constructions run on a worker thread and touch only the copy, so the window stays
// responsive however long one takes; the program's school is written only by commit(),
// in the window's thread, while no construction runs.
#include <memory>

#include "engine/builder/timetable_builder.h"
#include "engine/school/school.h"

namespace zenkora {

class SearchSession {
public:
    // The launch: copies the school, builds the work list and the trial grids, computes
    // the teachers' counters and scores the accepted timetable.
    explicit SearchSession(const School& school);
    // A construction still running goes on with its own copy and is then dropped.
    ~SearchSession();
    SearchSession(const SearchSession&) = delete;
    SearchSession& operator=(const SearchSession&) = delete;

    // Starts one construction on the worker. Only while none is running.
    void startConstruction();
    // A construction was started and its result not yet taken.
    bool running() const { return running_; }
    // The running construction has finished; its trial can be read.
    bool finished() const;
    // Takes the finished construction's result: from now on the builder may be read and
    // committed again. Only when finished().
    void take();

    // The builder, to read between constructions (not while running()).
    const TimetableBuilder& builder() const;
    // Puts the last trial into `school` and into the copy, and scores the new accepted
    // timetable. Only while no construction runs. Marks the school's document changed.
    void commit(School& school);

private:
    struct State;
    std::shared_ptr<State> state_;
    bool running_ = false;
};

}  // namespace zenkora
