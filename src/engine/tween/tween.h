#pragma once

#include <functional>
#include <memory>

#include "engine/core/handle.h"
#include "engine/tween/ease.h"

namespace engine {

/// Refers to a running animation, which goes on when this is dropped and ends with its owner. It runs on game time,
/// also while its node is inactive. Calls on one that has ended, or on an empty one, do nothing.
///
///     node.MoveTo(target, 0.5f).Ease(Ease::InOutSine).Then([this] { Land(); });
///     Sequence(node).Append(node.ScaleTo(2, 0.1f)).Join(image.FadeTo(1, 0.1f)).Wait(1).Call(pay);
class Tween {
public:
    struct State;
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<State> state) : state_(std::move(state)) {}

    /// Out-quad by default; a sequence is linear, and easing it bends its whole time line.
    Tween Ease(engine::Ease ease) const;
    Tween Delay(float seconds) const;
    /// Plays `times` times in all; with `backAndForth`, every second time backwards.
    Tween Loop(int times = kForever, bool backAndForth = false) const;
    /// Runs when it has played to its end; not when it is killed.
    Tween Then(std::function<void()> callback) const;

    /// For a sequence: `next` plays after all that it holds.
    Tween Append(const Tween& next) const;
    /// For a sequence: `other` starts together with what was appended last.
    Tween Join(const Tween& other) const;
    Tween Insert(float atSeconds, const Tween& other) const;
    Tween Wait(float seconds) const;
    Tween Call(std::function<void()> callback) const;

    bool IsRunning() const;
    /// Stops it where it is.
    void Kill() const;
    /// Jumps to its end and runs its callbacks.
    void Complete() const;
    void Pause() const;
    void Resume() const;

private:
    std::weak_ptr<State> state_;
};

using TweenStep = std::function<void(float)>;

/// Calls `step` every frame with the eased progress, from 0 to 1.
Tween Animate(const Object& owner, float seconds, TweenStep step);
/// The same, but the step is made by `begin` at the first update, which is when start values are read.
Tween AnimateFromCurrent(const Object& owner, float seconds, std::function<TweenStep()> begin);
Tween Sequence(const Object& owner);
/// Calls back after `seconds` of game time.
Tween After(const Object& owner, float seconds, std::function<void()> callback);

/// Tweens a float or a vector from what `get` gives at the first update.
template <class Value, class Get, class Set>
Tween TweenValue(const Object& owner, Get get, Set set, Value target, float seconds) {
    return AnimateFromCurrent(owner, seconds, [=]() -> TweenStep {
        return [=, start = Value(get())](float t) { set(t == 1 ? target : start + (target - start) * t); };
    });
}

/// Stops the owner's tweens, and the sequences that hold one of them, where they are.
void KillTweens(const Object& owner);
/// For the engine.
void UpdateTweens(float deltaTime);

}  // namespace engine
