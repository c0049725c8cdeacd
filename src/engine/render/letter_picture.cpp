/*
 * Composes placed letters into one premultiplied picture. `ComposeLetters` keeps an array of float
 * pixels, clear at first, and `DrawLetter` blends each letter into it in the order given, with
 * coverage that `Filtered` mixes from four texels. The channels become bytes once, after the last
 * letter, so that rounding does not add up where letters overlap.
 */
#include "engine/render/letter_picture.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

/// Clear outside the ink, as its margin in the atlas is.
float CoverageAt(const Ink& ink, int x, int y) {
    if (x < 0 || y < 0 || x >= ink.width || y >= ink.height) return 0;
    return ink.coverage[static_cast<std::size_t>(y) * ink.width + x] / 255.f;
}

// Whole coordinates are texel centres. `floor`, unlike a cast, puts -0.25 between columns -1 and
// 0, and the clear column -1 then softens the edge of the ink.
float Filtered(const Ink& ink, float x, float y) {
    const float left = std::floor(x);
    const float up = std::floor(y);
    const float across = x - left;
    const float down = y - up;
    const int column = static_cast<int>(left);
    const int row = static_cast<int>(up);
    const float above = CoverageAt(ink, column, row) * (1 - across) + CoverageAt(ink, column + 1, row) * across;
    const float below = CoverageAt(ink, column, row + 1) * (1 - across) + CoverageAt(ink, column + 1, row + 1) * across;
    return above * (1 - down) + below * down;
}

void DrawLetter(const PlacedLetter& letter, std::vector<std::array<float, 4>>& picture, int width, int height) {
    const Rect& at = letter.pixels;
    const Vec2 size = at.Size();
    if (size.x <= 0 || size.y <= 0) return;
    // The pixels whose centres lie in it, as the renderer fills a triangle.
    const int firstColumn = std::max(0, static_cast<int>(std::ceil(at.min.x - 0.5f)));
    // A centre on the left or top edge counts, one on the right or bottom edge does not: from 2.5
    // to 4.5, columns 2 and 3 are drawn.
    const int endColumn = std::min(width, static_cast<int>(std::ceil(at.max.x - 0.5f)));
    const int firstRow = std::max(0, static_cast<int>(std::ceil(at.min.y - 0.5f)));
    const int endRow = std::min(height, static_cast<int>(std::ceil(at.max.y - 0.5f)));
    const Ink& ink = *letter.ink;
    for (int row = firstRow; row < endRow; ++row) {
        const float down = (row + 0.5f - at.min.y) / size.y;
        const Color shade = Mix(letter.top, letter.bottom, down);
        // Half a texel back, to count from texel centres: with ink 10 texels high over 10 pixels,
        // row 3 has a `down` of 0.35 and samples texel 3 exactly.
        const float texelY = down * ink.height - 0.5f;
        for (int column = firstColumn; column < endColumn; ++column) {
            const float texelX = (column + 0.5f - at.min.x) / size.x * ink.width - 0.5f;
            const float coverage = Filtered(ink, texelX, texelY);
            if (coverage <= 0) continue;
            auto& pixel = picture[static_cast<std::size_t>(row) * width + column];
            const std::array<float, 4> ink{shade.r * coverage, shade.g * coverage, shade.b * coverage,
                                           shade.a * coverage};
            // The colours already carry their alpha, so only what lies beneath is scaled: an alpha
            // of 0.5 over 0.5 gives 0.75.
            for (std::size_t channel = 0; channel < 4; ++channel)
                pixel[channel] = ink[channel] + pixel[channel] * (1 - ink[3]);
        }
    }
}

}  // namespace

Bitmap ComposeLetters(std::span<const PlacedLetter> letters, int width, int height) {
    std::vector<std::array<float, 4>> picture(static_cast<std::size_t>(width) * height);
    for (const PlacedLetter& letter : letters) DrawLetter(letter, picture, width, height);
    Bitmap bitmap(width, height);
    for (std::size_t i = 0; i < picture.size(); ++i) {
        for (std::size_t channel = 0; channel < 4; ++channel) {
            bitmap.pixels[i][channel] =
                static_cast<std::uint8_t>(std::lround(std::clamp(picture[i][channel], 0.f, 1.f) * 255));
        }
    }
    return bitmap;
}

}  // namespace engine
