#pragma once

#include <chrono>
#include <string>

#include <sys/types.h>

#include "scenarios.h"

/// A measurement in a process of its own: this program again, with `--only NAME`.
class Child {
public:
    explicit Child(const std::string& name);
    Child(const Child&) = delete;
    ~Child();

    /// Reads what it prints until it ends.
    Results Finish();
    /// Milliseconds from the start to its first line.
    double FirstLineMs() const { return firstLine_; }
    /// Kibibytes.
    double PeakMemory() const { return peak_; }
    /// Seconds of processor that it has used so far.
    double ProcessorSeconds() const;
    void Kill();

private:
    std::chrono::steady_clock::time_point start_;
    pid_t pid_ = -1;
    int output_ = -1;
    double firstLine_ = 0;
    double peak_ = 0;
};
