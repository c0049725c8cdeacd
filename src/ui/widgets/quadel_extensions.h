#pragma once

#include "engine/scene/node.h"

namespace QuadelExtensions {

/// The node's rectangle in world space as if it were not turned.
inline engine::Rect WorldRect(const engine::Node& quadel) {
    const engine::Transform transform = quadel.WorldTransform();
    const engine::Vec2 size = quadel.Size() * transform.Scale();
    return engine::Rect::FromSize(transform.origin - size * quadel.placement.pivot, size);
}

/// Rectangles that only touch do not overlap.
inline bool Overlaps(const engine::Node& a, const engine::Node& b) {
    return !WorldRect(a).Intersection(WorldRect(b)).IsEmpty();
}

}  // namespace QuadelExtensions
