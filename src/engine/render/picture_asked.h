#pragma once

#include "engine/core/geometry.h"

namespace engine {

struct Sprite;

/// A picture as a frame asked for it, measured against the window's pixels for each unit of the screen, so that it
/// can be asked for again in a window of another size.
struct PictureAsked {
    const Sprite* sprite = nullptr;
    /// Of the pixels for each unit that it was drawn at.
    float scale = 1;
    /// Of the picture; all of one that goes into the atlas, which holds it whole.
    Rect part{{0, 0}, {1, 1}};
    /// In units, for one too large for the atlas; zero for its own size.
    Vec2 restSize{};
    bool operator==(const PictureAsked&) const = default;
};

}  // namespace engine
