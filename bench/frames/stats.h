#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

/// The value below which the share `part` of the samples lie.
inline double Percentile(std::vector<double> samples, double part) {
    if (samples.empty()) return 0;
    const auto at = samples.begin() + static_cast<std::ptrdiff_t>(part * static_cast<double>(samples.size() - 1));
    std::nth_element(samples.begin(), at, samples.end());
    return *at;
}

/// Milliseconds since `start`.
inline double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}
