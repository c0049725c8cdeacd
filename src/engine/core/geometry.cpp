#include "engine/core/geometry.h"

#include <cmath>

#include <glm/trigonometric.hpp>

namespace engine {

Transform Transform::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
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
    return Rect::Around(*this * rect.Centre(), glm::abs(xAxis * size.x) + glm::abs(yAxis * size.y));
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    const float stiffness = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-stiffness * deltaTime);
    const float gap = current - target;
    const float drift = (velocity + stiffness * gap) * deltaTime;
    velocity = (velocity - stiffness * drift) * decay;
    return target + (gap + drift) * decay;
}

}  // namespace engine
