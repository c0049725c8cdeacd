#pragma once

#include "engine/render/bitmap.h"

/// The game's typeface, with a fallback for the letters that it lacks. Lengths are in em unless they say pixels.
namespace engine::Font {

struct Raster {
    Bitmap bitmap;
    /// In pixels from the pen on the baseline: to the bitmap's left edge, and up to its top.
    int left = 0;
    int top = 0;
};

float Advance(char32_t code);
float CapHeight();
/// White on clear, cut to its ink. Empty for a blank.
std::optional<Raster> Rasterise(char32_t code, int pixelsPerEm);

}  // namespace engine::Font
