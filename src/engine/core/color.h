/*
 * A plain colour value with channel-wise tinting and blending; nothing here clamps, so results can
 * leave the range.
 */
#pragma once

#include <cmath>

namespace engine {

/// Channels from 0 to 1, not premultiplied.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

inline Color Mix(const Color& from, const Color& to, float t) {
    return {std::lerp(from.r, to.r, t), std::lerp(from.g, to.g, t), std::lerp(from.b, to.b, t),
            std::lerp(from.a, to.a, t)};
}

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kRed{1, 0, 0, 1};
// Its hidden colour is black: halfway from here to `kWhite`, `Mix` gives grey at half alpha, not
// white.
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace engine
