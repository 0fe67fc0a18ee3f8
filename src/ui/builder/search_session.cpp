#include "ui/builder/search_session.h"

#include <QThreadPool>
#include <atomic>

namespace zenkora {

struct SearchSession::State {
    explicit State(School& s) : builder(s, s.jarimalar, BuilderParams::fromSchool(s)) {
        worker.setMaxThreadCount(1);
    }
    TimetableBuilder builder;
    std::atomic<bool> finished{false};
    // Last, so that it is destroyed first: its destructor waits for the construction
    // under way and ends the thread, whose stack goes back to the system with it.
    QThreadPool worker;
};

SearchSession::SearchSession(School& school) : state_(std::make_unique<State>(school)) {}

SearchSession::~SearchSession() = default;

void SearchSession::startConstruction() {
    if (running_) return;
    running_ = true;
    state_->finished.store(false, std::memory_order_relaxed);
    State* state = state_.get();
    state->worker.start([state] {
        state->builder.construct();
        state->finished.store(true, std::memory_order_release);
    });
}

bool SearchSession::finished() const { return running_ && state_->finished.load(std::memory_order_acquire); }

void SearchSession::take() {
    if (finished()) running_ = false;
}

const TimetableBuilder& SearchSession::builder() const { return state_->builder; }

void SearchSession::commit() {
    if (running_) return;
    state_->builder.commit();
}

}  // namespace zenkora
