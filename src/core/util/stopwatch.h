#pragma once

#include <chrono>

/// Real time, for log lines that say how long a step took.
class Stopwatch {
public:
    /// The milliseconds since it was made or last asked.
    long long Lap() {
        const auto last = start_;
        start_ = std::chrono::steady_clock::now();
        return std::chrono::duration_cast<std::chrono::milliseconds>(start_ - last).count();
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};
