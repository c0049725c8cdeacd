#pragma once

#include <algorithm>

#include "engine/core/geometry.h"

namespace engine {

/// The middle part of a picture that fills `room` at the picture's own size, or enlarged if that is too small.
inline Rect CoveringPart(Vec2 picture, Vec2 room) {
    const Vec2 needed = room / picture;
    return Rect::Around({0.5f, 0.5f}, needed / std::max({1.f, needed.x, needed.y}));
}

}  // namespace engine
