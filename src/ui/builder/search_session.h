#pragma once
// One opening of the search window: the builder on the program's school. Constructions
// run on a worker thread of the session's own, so the window stays responsive however
// long one takes. A construction reads the school and writes only the builder's own
// tables and scratch fields, and the window is modal, so nothing else writes the school
// while one runs; the accepted timetable is written only by commit(), in the window's
// thread, while no construction runs. Working on the school itself rather than on a copy
// spares the search the memory of a second school.
#include <memory>

#include "engine/builder/timetable_builder.h"
#include "engine/school/school.h"

namespace zenkora {

class SearchSession {
public:
    // The launch: builds the work list and the trial grids, computes the teachers'
    // counters and scores the accepted timetable. The school outlives the session.
    explicit SearchSession(School& school);
    // Waits for a construction still running (the school may change once the session is
    // gone), then frees the builder and ends the worker thread.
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
    // Puts the last trial into the school and scores the new accepted timetable. Only
    // while no construction runs. Marks the school's document changed.
    void commit();

private:
    struct State;
    std::unique_ptr<State> state_;
    bool running_ = false;
};

}  // namespace zenkora
