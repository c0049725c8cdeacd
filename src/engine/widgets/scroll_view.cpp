/*
 * Moves a content node within the range that Limits works out from the sizes of the content and
 * its parent. During a drag OnDrag places the content and LateUpdate only measures its speed;
 * afterwards LateUpdate lets that speed fade, or springs the content back inside the range. Jumps
 * clamp the position and stop the motion. axes_ holds 1 for an axis that scrolls and 0 for one
 * that stays put.
 */
#include "engine/widgets/scroll_view.h"

#include <cmath>
#include <utility>

#include "engine/core/time.h"
#include "engine/layout/attributes.h"
#include "engine/widgets/arrangement.h"

namespace engine {
namespace {

constexpr float kSpeedLeftAfterASecond = 0.1f;
constexpr float kSlowestSpeed = 5;
constexpr float kPullBeyondEnd = 0.35f;
constexpr float kSpringTime = 0.1f;
constexpr float kSpeedPerNotch = 900;

}  // namespace

void ScrollView::Load(Attributes& attributes) {
    contentPath_ = attributes.Require("content");
    attributes.ReadChoice("axis", axes_, {{"x", {1, 0}}, {"y", {0, 1}}, {"both", {1, 1}}});
}

Rect ScrollView::Limits() const {
    const Node& content = Content();
    const Rect viewport = content.Parent()->LocalRect();
    const Rect own = content.LocalRect();
    const Vec2 overhang = own.Size() - viewport.Size();
    // The content's low edge lies at its position plus own.min. Content of 60 in a viewport of 100
    // has an overhang of -40: with a pivot of 1 its low edge rests 40 above the viewport's, and
    // both limits coincide.
    const Vec2 farthest = viewport.min - own.min - glm::min(overhang, Vec2()) * content.placement.pivot;
    const Rect limits{farthest - glm::max(overhang, Vec2()), farthest};
    // An axis that does not scroll gets the present position as both limits, so that clamping
    // leaves it alone.
    return {glm::mix(content.Position(), limits.min, axes_), glm::mix(content.Position(), limits.max, axes_)};
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    dragging_ = IsActiveAndEnabled();
    velocity_ = {};
    lastPosition_ = Content().Position();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!IsActiveAndEnabled()) return;
    // OnDisable may have ended the drag midway; starting anew keeps the pause out of the measured
    // speed.
    if (!dragging_) OnBeginDrag(event);
    const Rect limits = Limits();
    const Vec2 position = Content().Position();
    Vec2 step = Content().Parent()->WorldTransform().Inverse().Direction(event.delta) * axes_;
    const Vec2 beyond = position + step - glm::clamp(position + step, limits.min, limits.max);
    for (const int axis : {0, 1}) {
        if (beyond[axis] * step[axis] <= 0) continue;
        // Slows only the part of the step that lies outside. With a limit of 0, a step of 10 from
        // -4 would end at 6, so 6 units shrink to 2.1 and the content stops at 2.1.
        const float outside = std::copysign(std::min(std::abs(beyond[axis]), std::abs(step[axis])), step[axis]);
        step[axis] -= outside * (1 - kPullBeyondEnd);
    }
    Content().SetPosition(position + step);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    dragging_ = false;
}

void ScrollView::OnDisable() {
    dragging_ = false;
    velocity_ = {};
}

void ScrollView::LateUpdate() {
    const float seconds = Time::UnscaledDelta();
    if (seconds <= 0) return;
    Vec2 position = Content().Position();
    if (dragging_) {
        const Vec2 speed = (position - std::exchange(lastPosition_, position)) / seconds;
        // At 60 frames a second a quarter of the new speed is mixed in, which evens out jerky
        // input.
        velocity_ = glm::mix(velocity_, speed, std::min(1.f, seconds * 15));
        return;
    }
    // Rows that were added in this frame must count before the ends pull.
    if (auto* arrangement = Content().TryGet<Arrangement>()) arrangement->Arrange();
    const Rect limits = Limits();
    // A resting view follows a change of size at once instead of springing. lastLimits_ starts
    // with a negative size, so the first comparison differs too.
    if (std::exchange(lastLimits_, limits).Size() != limits.Size() && velocity_ == Vec2()) {
        return JumpTo(position);
    }
    const Vec2 inside = glm::clamp(position, limits.min, limits.max);
    for (const int axis : {0, 1}) {
        if (std::abs(position[axis] - inside[axis]) > 0.1f) {
            position[axis] = SmoothDamp(position[axis], inside[axis], velocity_[axis], kSpringTime, seconds);
            continue;
        }
        // The power makes the fading independent of the frame rate: 900 falls to 90 in a second.
        // The cut to 0 ends the tail, which the test for a resting view relies on.
        velocity_[axis] *= std::abs(velocity_[axis]) < kSlowestSpeed ? 0 : std::pow(kSpeedLeftAfterASecond, seconds);
        position[axis] += velocity_[axis] * seconds;
    }
    Content().SetPosition(position);
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect limits = Limits();
    // The content's highest position shows its low end, hence the subtraction from max. The floor
    // avoids dividing by 0 when the content fits.
    return (limits.max - Content().Position()) / glm::max(limits.Size(), Vec2(1e-3f));
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    if (auto* arrangement = Content().TryGet<Arrangement>()) arrangement->Arrange();
    const Rect limits = Limits();
    JumpTo(limits.max - limits.Size() * position);
}

void ScrollView::CentreOn(const Node& item) {
    if (auto* arrangement = Content().TryGet<Arrangement>()) arrangement->Arrange();
    const Vec2 inContent = Content().ToLocal(item.WorldBounds().Centre());
    JumpTo(Content().Parent()->LocalRect().Centre() - inContent);
}

void ScrollView::ScrollByWheel(float notches) {
    // Replaces the speed instead of adding to it, so quick notches do not pile up.
    velocity_ = (axes_.y > 0 ? Vec2(0, -1) : Vec2(1, 0)) * notches * kSpeedPerNotch;
}

void ScrollView::JumpTo(Vec2 position) {
    const Rect limits = Limits();
    Content().SetPosition(glm::clamp(position, limits.min, limits.max));
    velocity_ = {};
}

}  // namespace engine
