/*
 * Turns the plan for a call into the moment and the result of its reply. Each call is counted,
 * then dropped if it stalls, and otherwise scheduled with a result that is fixed at once. Without
 * a delay the two public ways differ in the function that runs the task; with one, both wait in a
 * routine tied to an owner.
 */
#include "platform/sandbox/outages.h"

#include "engine/core/global.h"
#include "engine/core/main_thread.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"

namespace platform {
namespace {

engine::Routine RunAt(double time, std::function<void()> task) {
    co_await engine::Until([time] { return engine::Time::UnscaledNow() >= time; });
    task();
}

}  // namespace

Outages& Outages::Get() {
    return engine::Global<Outages>();
}

void Outages::Answer(Call call, Reply reply) {
    Schedule(call, std::move(reply), engine::Post);
}

void Outages::AnswerAtOnce(Call call, Reply reply) {
    Schedule(call, std::move(reply), [](std::function<void()> task) { task(); });
}

void Outages::Schedule(Call call, Reply reply, void (*withoutDelay)(std::function<void()>)) {
    ++counts_[call];
    Plan& plan = plans_[call];
    // A stalled call uses up none of the planned failures.
    if (plan.stalls) return;
    // After Fail(call, 2), two replies get false and the third gets true.
    const bool works = plan.failures == 0;
    if (!works) --plan.failures;
    auto task = [reply = std::move(reply), works] { reply(works); };
    if (plan.delay > 0) {
        RunAfter(*this, plan.delay, std::move(task));
    } else {
        withoutDelay(std::move(task));
    }
}

void RunAfter(const engine::Object& owner, float seconds, std::function<void()> task) {
    engine::StartRoutine(owner, RunAt(engine::Time::UnscaledNow() + seconds, std::move(task)));
}

}  // namespace platform
