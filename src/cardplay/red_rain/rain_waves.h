#pragma once

#include <vector>

#include "engine/core/random.h"

struct HeldraRedRainConfig;

struct RainDrop {
    float x = 0;
    int colorNum = 0;
    float fallTime = 0;
};

/// Draws the waves of a red rain: cards of different faces, each in a lane of its own.
class RainWaves {
public:
    /// Throws `cell::FormatError` when one of the row's lists is empty or unreadable.
    explicit RainWaves(const HeldraRedRainConfig& row);

    std::vector<RainDrop> Next(engine::Random& random) const;

private:
    std::vector<int> laneBounds_;
    std::vector<int> cardBounds_;
    std::vector<float> fallTimes_;
};
