#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "monkey/lib/monkey.h"

/// One player's life with the monkey, over several runs of the app. The seed decides all of it: the save that it starts
/// from, the window, the clock and every action.
struct Episode {
    std::uint64_t seed = 1;
    /// It ends with the step that passes this many.
    std::int64_t frames = 20000;
    Monkey::Trace trace;
    /// Puts a frame through the renderer now and then, which is slow.
    bool draws = false;
    /// Where to put a picture of the screen at a finding; none is drawn when empty.
    std::filesystem::path picture;
};

struct EpisodeReport {
    /// Faults of the game and failed checks. The first one ends the episode.
    std::vector<std::string> findings;
    std::int64_t frames = 0;
    int runs = 0;
    int firstLevel = 1;
    int lastLevel = 1;
};

EpisodeReport RunEpisode(const Episode& episode, Monkey::Tally& tally);

/// The first run's configuration on an empty data folder, into which it may write the saves of a player further on.
engine::Config RollStart(Dice& dice, const std::filesystem::path& dataFolder);
