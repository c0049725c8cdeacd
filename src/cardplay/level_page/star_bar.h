#pragma once

#include <algorithm>
#include <array>

/// The width of the star bar's fill. Each of the three rising thresholds is reached a third further along.
inline float StarBarWidth(float score, const std::array<int, 3>& thresholds, float fullWidth) {
    constexpr float kSegmentOffset = 107;
    float offset = 0;
    float below = 0;
    for (const int threshold : thresholds) {
        const auto above = static_cast<float>(threshold);
        if (score < above)
            return std::clamp(fullWidth * (score - below) / ((above - below) * 3) + offset, 0.f, fullWidth);
        below = above;
        offset += kSegmentOffset;
    }
    return fullWidth;
}
