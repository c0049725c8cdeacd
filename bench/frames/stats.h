#pragma once

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

/// The value below which the share `part` of the samples lie.
inline double Percentile(std::vector<double> samples, double part) {
    if (samples.empty()) return 0;
    const auto at = samples.begin() + static_cast<std::ptrdiff_t>(part * static_cast<double>(samples.size() - 1));
    std::nth_element(samples.begin(), at, samples.end());
    return *at;
}

/// Milliseconds of processor time that the whole process, all of its threads, has used so far. The software
/// renderer's threads share the machine's cores with whatever else runs, so this depends less on its load than the
/// wall clock does.
inline double ProcessorMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// Milliseconds since `start`.
inline double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}
