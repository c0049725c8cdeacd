#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/render/bitmap.h"

namespace engine {

/// A letter's coverage, as it lies in the atlas: its top row first.
struct Ink {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

/// A letter as the renderer would draw it: `pixels` from the picture's top left, shaded from `top` to `bottom`, the
/// colours premultiplied as a vertex carries them.
struct PlacedLetter {
    const Ink* ink;
    Rect pixels;
    Color top, bottom;
};

/// The letters drawn over one another, in order, into a clear picture, as the renderer draws them on the window:
/// each pixel whose centre a letter covers samples its ink between the four nearest texels, and the letter goes over
/// what lies under it. Drawn over the window pixel for pixel, the picture gives the pixels that the letters would.
Bitmap ComposeLetters(std::span<const PlacedLetter> letters, int width, int height);

}  // namespace engine
