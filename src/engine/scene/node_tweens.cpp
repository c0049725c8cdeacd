/*
 * Builds the node's tweens from its getters and setters. TweenVector drives both axes and
 * TweenAxis one, while jumps, curves and relative turns make their own step function, which
 * captures the start when the tween asks for it. Steps write through the ordinary setters, so a
 * later change of anchors or parent is taken into account.
 */
#include <algorithm>
#include <cmath>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

#include "engine/scene/node.h"

namespace engine {
namespace {

/// A Catmull-Rom curve, measured so that it can be walked at an even speed.
class Curve {
public:
    // Samples each span and keeps the length walked up to every sample, so that At can look up a
    // distance. Needs at least one knot; a single one gives a curve of length 0.
    explicit Curve(const std::vector<Vec2>& knots) : points_{knots.front()}, distances_{0} {
        constexpr int kStepsPerSpan = 16;
        const int last = static_cast<int>(knots.size()) - 1;
        // Each span needs a neighbour on either side; at the ends the outermost knot stands in for
        // the missing one.
        const auto knot = [&](int index) { return knots[std::clamp(index, 0, last)]; };
        for (int span = 0; span < last; ++span) {
            for (int step = 1; step <= kStepsPerSpan; ++step) {
                const float t = static_cast<float>(step) / kStepsPerSpan;
                const Vec2 point = glm::catmullRom(knot(span - 1), knot(span), knot(span + 1), knot(span + 2), t);
                distances_.push_back(distances_.back() + glm::distance(points_.back(), point));
                points_.push_back(point);
            }
        }
        // Ends exactly on the last knot, free of rounding.
        points_.back() = knots.back();
    }

    Vec2 At(float fraction) const {
        const float distance = std::max(fraction, 0.f) * distances_.back();
        // Finds the first sample strictly beyond the distance. The first distance is 0, so next is
        // at least 1, and the division below never meets a gap of 0, even where samples coincide.
        // With distances 0, 10 and 30, fraction 0.5 is 15, a quarter of the way from the second
        // sample to the third.
        const std::size_t next = std::ranges::upper_bound(distances_, distance) - distances_.begin();
        // Nothing lies beyond the distance: the end is reached or overshot, or the curve has no
        // length.
        if (next == points_.size()) return points_.back();
        const float along = (distance - distances_[next - 1]) / (distances_[next] - distances_[next - 1]);
        return glm::mix(points_[next - 1], points_[next], along);
    }

private:
    std::vector<Vec2> points_;
    std::vector<float> distances_;
};

Tween TweenVector(Node& node, Vec2 (Node::*get)() const, void (Node::*set)(Vec2), Vec2 target, float seconds) {
    return TweenValue(
        node, [&node, get] { return (node.*get)(); }, [&node, set](Vec2 value) { (node.*set)(value); }, target,
        seconds);
}

/// Leaves the other axis to whatever else moves it.
Tween TweenAxis(Node& node, Vec2 (Node::*get)() const, void (Node::*set)(Vec2), int axis, float target, float seconds) {
    const auto setAxis = [&node, get, set, axis](float value) {
        // Read afresh at each step, so that a tween on the other axis is not overwritten with an
        // old value.
        Vec2 vector = (node.*get)();
        vector[axis] = value;
        (node.*set)(vector);
    };
    return TweenValue(
        node, [&node, get, axis] { return (node.*get)()[axis]; }, setAxis, target, seconds);
}

}  // namespace

Tween Node::MoveTo(Vec2 position, float seconds) {
    return TweenVector(*this, &Node::Position, &Node::SetPosition, position, seconds);
}

Tween Node::MoveXTo(float x, float seconds) {
    return TweenAxis(*this, &Node::Position, &Node::SetPosition, 0, x, seconds);
}

Tween Node::MoveYTo(float y, float seconds) {
    return TweenAxis(*this, &Node::Position, &Node::SetPosition, 1, y, seconds);
}

Tween Node::MoveAnchoredTo(Vec2 position, float seconds) {
    return TweenVector(*this, &Node::AnchoredPosition, &Node::SetAnchoredPosition, position, seconds);
}

Tween Node::MoveWorldTo(Vec2 position, float seconds) {
    return TweenVector(*this, &Node::WorldPosition, &Node::SetWorldPosition, position, seconds);
}

Tween Node::JumpTo(Vec2 position, float height, int jumps, float seconds) {
    return AnimateFromCurrent(*this, seconds, [=, this]() -> TweenStep {
        return [=, this, start = Position()](float t) {
            // Each hop runs from 0 to 1, and the parabola peaks at height when hop is 0.5. With 2
            // jumps, t = 0.25 is the first peak; at t = 1 the fraction is 0 again, so it lands on
            // the target.
            const float hop = glm::fract(t * static_cast<float>(jumps));
            SetPosition(glm::mix(start, position, t) + Vec2(0, 4 * height * hop * (1 - hop)));
        };
    });
}

Tween Node::MoveAlong(std::vector<Vec2> points, float seconds) {
    return AnimateFromCurrent(*this, seconds, [this, knots = std::move(points)]() mutable -> TweenStep {
        // The curve must begin where the node is, or it would leap at the first step. With no
        // points this leaves one knot, and the node stays put.
        if (knots.empty() || knots.front() != Position()) knots.insert(knots.begin(), Position());
        return [this, curve = Curve(knots)](float t) { SetPosition(curve.At(t)); };
    });
}

Tween Node::SizeTo(Vec2 size, float seconds) {
    return TweenVector(*this, &Node::Size, &Node::SetSize, size, seconds);
}

Tween Node::ScaleTo(Vec2 scale, float seconds) {
    return TweenVector(*this, &Node::Scale, &Node::SetScale, scale, seconds);
}

Tween Node::ScaleXTo(float x, float seconds) {
    return TweenAxis(*this, &Node::Scale, &Node::SetScale, 0, x, seconds);
}

Tween Node::ScaleYTo(float y, float seconds) {
    return TweenAxis(*this, &Node::Scale, &Node::SetScale, 1, y, seconds);
}

Tween Node::RotateTo(float degrees, float seconds) {
    // Shifts the start by whole turns to within 180 degrees of the target. From 350 to 10 the
    // remainder is 20, so it starts at -10, which looks the same, and turns 20 degrees up to 10.
    const auto nearestStart = [this, degrees] { return degrees - std::remainder(degrees - Angle(), 360.f); };
    return TweenValue(
        *this, nearestStart, [this](float angle) { SetAngle(angle); }, degrees, seconds);
}

Tween Node::RotateBy(float degrees, float seconds) {
    return AnimateFromCurrent(*this, seconds, [this, degrees]() -> TweenStep {
        // Adds to the starting angle without wrapping, so several turns or a negative angle work
        // too.
        return [this, degrees, start = Angle()](float t) { SetAngle(start + degrees * t); };
    });
}

}  // namespace engine
