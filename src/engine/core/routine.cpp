/*
 * Runs coroutines across frames. `StartRoutine` steps a routine once and lists it;
 * `UpdateRoutines` steps those that are due and drops the finished, stopped or ownerless ones. A
 * wait leaves its condition in the promise, where `Step` tests it before resuming.
 */
#include "engine/core/routine.h"

#include <vector>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

struct RoutineHandle::State {
    Life owner;
    Routine routine;
    bool stopped = false;

    bool IsRunning() const { return !stopped && owner.IsAlive() && !routine.IsDone(); }
};

namespace {

struct Routines {
    std::vector<std::shared_ptr<RoutineHandle::State>> running;
};

}  // namespace

void Routine::Step() {
    promise_type& promise = coroutine_.promise();
    // There is no condition before the first wait, so the first step always runs.
    if (promise.isDue && !promise.isDue()) return;
    coroutine_.resume();
    if (promise.error) std::rethrow_exception(promise.error);
}

void Until::await_suspend(std::coroutine_handle<Routine::promise_type> coroutine) {
    // Capturing `this` works because the awaited `Until` lives in the coroutine's frame until it
    // resumes.
    coroutine.promise().isDue = [this, frame = Time::FrameCount()] {
        return Time::FrameCount() > frame && condition_();
    };
}

Until NextFrame() {
    return Until([] { return true; });
}

Until Seconds(float seconds) {
    return Until([due = Time::Now() + seconds] { return Time::Now() >= due; });
}

bool RoutineHandle::IsRunning() const {
    const auto state = state_.lock();
    return state && state->IsRunning();
}

void RoutineHandle::Stop() const {
    // Only a flag is set, so a routine can stop itself while it is running; its frame is destroyed
    // later.
    if (const auto state = state_.lock()) state->stopped = true;
}

RoutineHandle StartRoutine(const Object& owner, Routine routine) {
    const auto state = std::make_shared<RoutineHandle::State>(
        RoutineHandle::State{.owner = owner.GetLife(), .routine = std::move(routine)});
    Global<Routines>().running.push_back(state);
    if (state->IsRunning()) Guarded([&] { state->routine.Step(); });
    return RoutineHandle(state);
}

void UpdateRoutines() {
    auto& running = Global<Routines>().running;
    // Goes over a copy, as a step may start routines and so grow the list.
    for (const auto& state : std::vector(running)) {
        if (state->IsRunning()) Guarded([&] { state->routine.Step(); });
    }
    std::erase_if(running, [](const auto& state) { return !state->IsRunning(); });
}

}  // namespace engine
