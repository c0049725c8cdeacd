#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

/// One deal of a level, played to its end by the reference player without a booster.
struct DealRecord {
    bool isWin = false;
    bool isRedRain = false;
    int draws = 0;       ///< Turned from the stock before the end.
    int bonusDraw = -1;  ///< The draws before bonus time began; -1 if it never did.
    int stars = 0;
    double deskScore = 0;  ///< At the end, without what the stock that was left added.
    int roundGold = 0;     ///< From plays, link stages and poker hands.
    /// The desk cards that were left each time the player had to draw, in order.
    std::vector<int> deskBeforeDraws;
    int deskLeft = 0;
};

struct TrialOptions {
    std::filesystem::path assets;  ///< Empty for the game's own.
    std::uint64_t seed = 1;
    int deals = 50;
};

/// Plays `options.deals` deals of a level on a fresh save that has won every level before it, in a new run of the
/// game seeded from the seed and the level.
std::vector<DealRecord> PlayDeals(int level, const TrialOptions& options);

/// One line of tab-separated fields; see the header that `RecordHeader` gives.
std::string RecordLine(int level, int deal, const DealRecord& record);
std::string RecordHeader();
