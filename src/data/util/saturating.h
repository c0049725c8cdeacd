#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

/// The nearest int, for sums and products of gold that were computed in 64 bits.
constexpr int SaturateToInt(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

constexpr int SaturatingAdd(int a, int b) {
    return SaturateToInt(std::int64_t{a} + b);
}
