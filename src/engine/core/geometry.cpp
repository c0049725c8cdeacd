/*
 * Builds, inverts and applies plane transforms, and eases a number towards a target. A transform
 * is two axis vectors and an origin, on which all the methods work directly.
 */
#include "engine/core/geometry.h"

#include <array>
#include <cmath>

#include <glm/trigonometric.hpp>

namespace engine {

Transform Transform::From(Vec2 position, float degrees, Vec2 scale) {
    // Whole quarter turns are exact, so that a card turned all the way over stays upright: what is upright is drawn
    // pixel for pixel and hides what lies under it.
    const float quarters = degrees / 90;
    // The limit keeps the cast to int in range.
    if (quarters == std::round(quarters) && std::abs(quarters) < 1e6f) {
        constexpr std::array<Vec2, 4> kAxes{Vec2(1, 0), Vec2(0, 1), Vec2(-1, 0), Vec2(0, -1)};
        // The second remainder makes negative turns positive: -90 degrees is -1 quarter, then 3,
        // the axis (0, -1).
        const Vec2 axis = kAxes[static_cast<std::size_t>((static_cast<int>(quarters) % 4 + 4) % 4)];
        return {axis * scale.x, Vec2(-axis.y, axis.x) * scale.y, position};
    }
    const float cos = std::cos(glm::radians(degrees));
    const float sin = std::sin(glm::radians(degrees));
    return {Vec2(cos, sin) * scale.x, Vec2(-sin, cos) * scale.y, position};
}

Transform Transform::Inverse() const {
    const float determinant = Determinant();
    if (determinant == 0) return {{}, {}, {}};
    Transform inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant, {}};
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

Rect Transform::Bounds(const Rect& rect) const {
    const Vec2 size = rect.Size();
    // Absolute axes add up to the full extent: a 4 by 2 rectangle turned by 90 degrees gives 2 by
    // 4.
    return Rect::Around(*this * rect.Centre(), glm::abs(xAxis * size.x) + glm::abs(yAxis * size.y));
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    const float stiffness = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-stiffness * deltaTime);
    const float gap = current - target;
    // This is the spring's exact solution over `deltaTime`, not an estimated step, so long frames
    // stay stable.
    const float drift = (velocity + stiffness * gap) * deltaTime;
    velocity = (velocity - stiffness * drift) * decay;
    return target + (gap + drift) * decay;
}

}  // namespace engine
