#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/handle.h"

namespace engine {

/// Work that takes several frames: a coroutine that waits with `co_await NextFrame()`, `Seconds(s)` or `Until(f)`.
/// Give it its data as parameters, by value: a lambda's captures do not outlive the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        std::function<bool()> isDue;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
    ~Routine() {
        if (coroutine_) coroutine_.destroy();
    }

    /// Goes on to the next wait, if the present one is over.
    void Step();
    bool IsDone() const { return coroutine_.done(); }

private:
    explicit Routine(std::coroutine_handle<promise_type> coroutine) : coroutine_(coroutine) {}

    std::coroutine_handle<promise_type> coroutine_;
};

/// Waits at least one frame, and then until the condition holds.
class Until {
public:
    explicit Until(std::function<bool()> condition) : condition_(std::move(condition)) {}

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> coroutine);
    void await_resume() const {}

private:
    std::function<bool()> condition_;
};

Until NextFrame();
/// Seconds of game time.
Until Seconds(float seconds);

/// A started routine. It may be dropped: the routine goes on.
class RoutineHandle {
public:
    struct State;
    explicit RoutineHandle(std::weak_ptr<State> state = {}) : state_(std::move(state)) {}

    bool IsRunning() const;
    void Stop() const;

private:
    std::weak_ptr<State> state_;
};

/// Runs the routine to its first wait at once, and on from there after each frame's updates, while `owner` lives.
RoutineHandle StartRoutine(const Object& owner, Routine routine);
/// For the engine.
void UpdateRoutines();

}  // namespace engine
