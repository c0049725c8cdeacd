/*
 * Turns raw 64-bit numbers into ranges and fractions, and derives a separate seed for each
 * purpose.
 */
#include "engine/core/random.h"

#include "engine/engine.h"

namespace engine {

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Not std::uniform_int_distribution, whose numbers differ between standard libraries.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    // Range(-3, 2) has a count of 5, so remainders 0 to 4 give -3 to 1.
    return static_cast<int>(min + static_cast<std::int64_t>(Bits() % count));
}

double Random::Fraction() {
    // The top 53 bits are just what a double holds exactly.
    return static_cast<double>(Bits() >> 11) * 0x1p-53;
}

float Random::Between(float min, float max) {
    return min + static_cast<float>(Fraction()) * (max - min);
}

std::uint64_t SeedFor(std::string_view purpose) {
    constexpr std::uint64_t kFnvPrime = 0x100000001b3;
    std::uint64_t seed = Random(Engine::GetConfig().seed.value_or(0)).Bits();
    for (const unsigned char letter : purpose) seed = (seed ^ letter) * kFnvPrime;
    return seed;
}

}  // namespace engine
