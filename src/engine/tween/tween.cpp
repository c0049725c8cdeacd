/*
 * Plays timed animations and sequences of them. Starting one registers its state in a global list
 * that owns it, while Tween handles only refer to it weakly. UpdateTweens advances each top-level
 * state's clock and seeks to it; Seek splits the time into passes, PlayPass applies the eased
 * progress and seeks the members in turn. A tween put into a sequence leaves the global list and
 * is driven and owned by that sequence. Killing merely sets a flag, and the entry is removed at
 * the end of an update.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "engine/core/global.h"
#include "engine/core/log.h"

namespace engine {

/// A tween is a step function over time; a sequence has members on a time line in its place.
struct Tween::State {
    // The start is on the sequence's time line, before the member's own delay.
    struct Member {
        float start;
        std::shared_ptr<State> state;
    };

    Life owner;
    // The length of one pass, without the delay.
    float duration = 0;
    float delay = 0;
    engine::Ease ease = engine::Ease::OutQuad;
    int loops = 1;
    bool backAndForth = false;
    std::function<TweenStep()> begin;
    TweenStep step;
    std::vector<std::function<void()>> onEnd;
    std::vector<Member> members;
    // Where Join places its tween: the start of what was appended last, or of the last Wait.
    float lastAppended = 0;

    double time = 0;
    // Passes completed since the last rewind. With backAndForth, an odd number means that the
    // current pass runs backwards.
    int passesDone = 0;
    bool paused = false;
    bool ended = false;
    bool killed = false;
    bool isMember = false;

    bool IsRunning() const { return !ended && !killed && owner.IsAlive(); }
    // An endless loop counts as a single pass here. A delay of 0.5 and three loops of 1 second
    // give 3.5.
    float Length() const { return delay + duration * static_cast<float>(std::max(loops, 1)); }

    void Seek(double seconds);
    void PlayPass(float progress);
    void PoseBackwards(float progress);
    void Rewind();
    bool Involves(Life life) const;
};

namespace {

constexpr double kEnd = std::numeric_limits<double>::infinity();

struct Tweens {
    std::vector<std::shared_ptr<Tween::State>> running;
};

std::shared_ptr<Tween::State> Begin(const Object& owner) {
    auto state = std::make_shared<Tween::State>();
    state->owner = owner.GetLife();
    return Global<Tweens>().running.emplace_back(std::move(state));
}

/// A step that throws would throw again in every frame, so it ends its tween.
void SeekGuarded(Tween::State& state, double seconds) {
    try {
        state.Seek(seconds);
    } catch (const std::exception& error) {
        state.killed = true;
        ReportFault(error.what());
    }
}

}  // namespace

void Tween::State::Seek(double seconds) {
    if (seconds < delay || !IsRunning()) return;
    // An endless loop has no end to jump to, and without a duration it would never leave the loop
    // below. The current pass is made its last.
    if (loops == kForever && (duration <= 0 || seconds == kEnd)) loops = passesDone + 1;
    // The delay is waited out once, not in each pass. With a delay of 1 and a duration of 2,
    // second 6 is 2.5 passes in: two are finished and the third is posed halfway.
    const double passes = duration > 0 ? (seconds - delay) / duration : kEnd;

    // Passes that a long frame has skipped are still played to their end one by one, so the
    // callbacks of members run in each forward pass.
    while (passes >= passesDone + 1) {
        PlayPass(1);
        if (!IsRunning()) return;
        if (++passesDone == loops) {
            ended = true;
            // The list is copied because a callback may add another through Then. It may also
            // destroy the owner, which is why that is asked before each call.
            for (const auto& callback : std::vector(onEnd)) {
                if (owner.IsAlive()) Guarded(callback);
            }
            return;
        }
        for (const Member& member : members) member.state->Rewind();
    }
    PlayPass(static_cast<float>(passes - passesDone));
}

void Tween::State::PlayPass(float progress) {
    if (backAndForth && passesDone % 2 == 1) return PoseBackwards(1 - progress);

    // Taking begin out makes it run once, so later loops start from the values read in the first
    // pass. The first pass is always forwards, so the step exists before any backward one.
    if (begin) step = std::exchange(begin, {})();
    const float eased = Eased(ease, progress);
    if (step) step(eased);
    // The check on each turn stops the rest when a step or a member's callback kills the sequence
    // or its owner dies.
    for (std::size_t i = 0; i < members.size() && IsRunning(); ++i) {
        // At the end every member is sent to its own, whatever rounding has made of the time line.
        SeekGuarded(*members[i].state, progress >= 1 ? kEnd : eased * duration - members[i].start);
    }
}

void Tween::State::PoseBackwards(float progress) {
    if (killed || !owner.IsAlive()) return;
    const float eased = Eased(ease, progress);
    if (step) step(eased);
    // Last to first, so that where two members set the same value, the earlier one has the final
    // word.
    for (auto member = members.rbegin(); member != members.rend(); ++member) {
        State& state = *member->state;
        const float seconds = eased * duration - member->start - state.delay;
        // A member that the time line has not yet come back to is left in its end pose; one whose
        // start has been passed is held at its start. For a member at 1 lasting 1 second, 2.5
        // leaves it alone, 1.5 poses it halfway and 0.4 at 0. No callbacks run on the way back.
        if (seconds < state.duration) state.PoseBackwards(seconds > 0 ? seconds / state.duration : 0);
    }
}

void Tween::State::Rewind() {
    // The killed flag and the step stay as they are, so a killed member does not revive.
    ended = false;
    passesDone = 0;
    for (const Member& member : members) member.state->Rewind();
}

bool Tween::State::Involves(Life life) const {
    return owner == life || std::ranges::any_of(members, [&](const Member& m) { return m.state->Involves(life); });
}

Tween Tween::Ease(engine::Ease ease) const {
    if (const auto state = state_.lock()) state->ease = ease;
    return *this;
}

Tween Tween::Delay(float seconds) const {
    if (const auto state = state_.lock()) state->delay = seconds;
    return *this;
}

Tween Tween::Loop(int times, bool backAndForth) const {
    if (const auto state = state_.lock()) {
        // Any negative number means endless, and 0 plays once.
        state->loops = times < 0 ? kForever : std::max(times, 1);
        state->backAndForth = backAndForth;
    }
    return *this;
}

Tween Tween::Then(std::function<void()> callback) const {
    const auto state = state_.lock();
    if (state && callback) state->onEnd.push_back(std::move(callback));
    return *this;
}

Tween Tween::Append(const Tween& next) const {
    // The old end becomes the start of the new member. Appending 0.5 and then 0.2 seconds places
    // the second at 0.5; a Join of 1 second also starts at 0.5 and stretches the whole to 1.5.
    if (const auto state = state_.lock()) state->lastAppended = state->duration;
    return Join(next);
}

Tween Tween::Join(const Tween& other) const {
    const auto state = state_.lock();
    return state ? Insert(state->lastAppended, other) : *this;
}

Tween Tween::Insert(float atSeconds, const Tween& other) const {
    const auto state = state_.lock();
    const auto member = other.state_.lock();
    if (!state || !member) return *this;
    member->isMember = true;
    state->members.push_back({atSeconds, member});
    // The member's length is read now, so a delay or loop set on it later does not lengthen the
    // sequence.
    state->duration = std::max(state->duration, atSeconds + member->Length());
    return *this;
}

Tween Tween::Wait(float seconds) const {
    if (const auto state = state_.lock()) {
        state->lastAppended = state->duration;
        state->duration += seconds;
    }
    return *this;
}

Tween Tween::Call(std::function<void()> callback) const {
    const auto state = state_.lock();
    if (!state) return *this;
    // This state has no duration, so it ends as soon as the time line reaches it. It is not
    // registered globally; the sequence becomes its owner.
    const auto call = std::make_shared<State>();
    call->owner = state->owner;
    return Append(Tween(call).Then(std::move(callback)));
}

bool Tween::IsRunning() const {
    const auto state = state_.lock();
    return state && state->IsRunning();
}

void Tween::Kill() const {
    if (const auto state = state_.lock()) state->killed = true;
}

void Tween::Complete() const {
    if (const auto state = state_.lock()) SeekGuarded(*state, kEnd);
}

void Tween::Pause() const {
    if (const auto state = state_.lock()) state->paused = true;
}

void Tween::Resume() const {
    if (const auto state = state_.lock()) state->paused = false;
}

Tween Animate(const Object& owner, float seconds, TweenStep step) {
    const auto state = Begin(owner);
    state->duration = seconds;
    state->step = std::move(step);
    return Tween(state);
}

Tween AnimateFromCurrent(const Object& owner, float seconds, std::function<TweenStep()> begin) {
    const auto state = Begin(owner);
    state->duration = seconds;
    state->begin = std::move(begin);
    return Tween(state);
}

Tween Sequence(const Object& owner) {
    return Tween(Begin(owner)).Ease(Ease::Linear);
}

Tween After(const Object& owner, float seconds, std::function<void()> callback) {
    return Animate(owner, seconds, {}).Then(std::move(callback));
}

void KillTweens(const Object& owner) {
    for (const auto& state : Global<Tweens>().running) {
        // A sequence is killed even if just a nested member belongs to the owner. Nothing is
        // erased here, so callbacks may call this during UpdateTweens.
        if (state->Involves(owner.GetLife())) state->killed = true;
    }
}

void UpdateTweens(float deltaTime) {
    auto& running = Global<Tweens>().running;
    // By index, and only those there now: callbacks start further tweens, which wait for the next frame.
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        // The reference is to the state itself, so it stays valid when a callback makes the list
        // reallocate.
        Tween::State& state = *running[i];
        if (state.isMember || state.paused) continue;
        state.time += deltaTime;
        SeekGuarded(state, state.time);
    }
    std::erase_if(running, [](const auto& state) { return state->isMember || !state->IsRunning(); });
}

}  // namespace engine
