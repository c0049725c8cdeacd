#pragma once

#include <string_view>
#include <vector>

#include "data/records/player_game_data.h"

/// When interstitials follow a level. Each day the first ones come after fixed numbers of ended levels; from then on
/// there is a chance of one at a fixed interval.
struct AdSchedule {
    std::vector<int> counts;
    int interval = 0;
    int percent = 0;

    /// Reads "3,5|4,50". Throws `cell::FormatError`.
    static AdSchedule Parse(std::string_view text);

    bool IsPastTheCounts(const HeldraInterADData& ads) const { return ads.CountIndex >= std::ssize(counts); }
    /// Whether the level that has just ended, and is not counted yet, completes a step.
    bool IsDue(const HeldraInterADData& ads) const;
    void CountLevel(HeldraInterADData& ads) const;

private:
    int LengthOfStep(const HeldraInterADData& ads) const;
};
