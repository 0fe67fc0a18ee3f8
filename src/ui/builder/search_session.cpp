#include "ui/builder/search_session.h"

#include <QThreadPool>
#include <atomic>

#include "engine/builder/commit.h"

namespace zenkora {

// Shared with the worker, so a construction that outlives its window still has its data.
struct SearchSession::State {
    explicit State(const School& s)
        : copy(s), builder(copy, s.jarimalar, BuilderParams::fromSchool(s)) {}
    School copy;
    TimetableBuilder builder;
    std::atomic<bool> finished{false};
};

SearchSession::SearchSession(const School& school) : state_(std::make_shared<State>(school)) {}

SearchSession::~SearchSession() = default;

void SearchSession::startConstruction() {
    if (running_) return;
    running_ = true;
    state_->finished.store(false, std::memory_order_relaxed);
    QThreadPool::globalInstance()->start([state = state_] {
        state->builder.construct();
        state->finished.store(true, std::memory_order_release);
    });
}

bool SearchSession::finished() const { return running_ && state_->finished.load(std::memory_order_acquire); }

void SearchSession::take() {
    if (finished()) running_ = false;
}

const TimetableBuilder& SearchSession::builder() const { return state_->builder; }

void SearchSession::commit(School& school) {
    if (running_) return;
    TimetableBuilder& b = state_->builder;
    sinovniqabulqilish(school, b.facts(), b.trial());
    b.commit();
}

}  // namespace zenkora
