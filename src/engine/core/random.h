#pragma once

#include <cstdint>
#include <random>
#include <string_view>

namespace engine {

/// A generator that gives the same numbers for the same seed on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : generator_(seed) {}

    std::uint64_t Bits() { return generator_(); }
    /// From `min` up to but without `max`; `min` when the range is empty.
    int Range(int min, int max);
    /// From 0 up to but without 1.
    double Fraction();
    float Between(float min, float max);

private:
    std::mt19937_64 generator_;
};

/// The seed of the generator for one purpose, from the run's seed, so that generators do not disturb each other.
std::uint64_t SeedFor(std::string_view purpose);

}  // namespace engine
