#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct KillReport {
    std::vector<std::string> findings;
    /// The kills that left the two save files naming different levels, for the next start to settle.
    int splitSaves = 0;
    int levelsGained = 0;
};

/// Plays the game in a child process and kills that, `count` times. After each kill the game has to start from whole
/// files, with no level lost that it had before, and the player's level has to be playable. No engine may be running.
KillReport KillRepeatedly(std::uint64_t seed, int count);
