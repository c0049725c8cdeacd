#pragma once

#include "engine/core/geometry.h"

struct SDL_Texture;

namespace engine {

struct Coverage;

/// A picture's place in a texture. Without a texture nothing is drawn.
struct TextureRegion {
    SDL_Texture* texture = nullptr;
    Vec2 bottomLeft{0, 1};
    Vec2 topRight{1, 0};
    bool opaque = false;
    /// In fractions of the picture from its bottom left: a part that is wholly opaque, drawn filtered. Empty when
    /// none is known.
    Rect opaqueMiddle;
    /// The size of the texture in pixels, for a picture; drawn pixel for pixel, it needs no filtering.
    Vec2 texels{};
    /// What shows of it, square by square of the texture, when that is known.
    const Coverage* coverage = nullptr;
};

}  // namespace engine
