#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "driver/lib/island_walker.h"

/// Plays the game day by day, by taps, as a player who buys nothing, uses no booster and watches no ad by choice. The
/// app stays open throughout, so that whatever leaks adds up.
class Campaign {
public:
    static constexpr int kAttemptsPerDay = 30;

    struct Day {
        int attempts = 0;
        int wins = 0;
        int level = 0;  ///< This and `gold` in the evening.
        int gold = 0;
        int collected = 0;    ///< Gold from the daily rewards, the star rewards and the wheel.
        bool ranDry = false;  ///< It ended at a level that could not be paid for.
    };
    /// Taken on the island, with nothing over it.
    struct Footprint {
        int level = 0;
        int nodes = 0;
        std::size_t heapBytes = 0;
        std::size_t residentBytes = 0;
    };
    struct Report {
        std::vector<Day> days;
        std::vector<Footprint> footprints;  ///< After every thirtieth level.
        /// The first level that a wild card in every attempt would have left unpaid, with the same wins.
        std::optional<int> wildCardsFailAt;
        bool sawEnding = false;
    };

    /// The game has been launched.
    explicit Campaign(Driver& game) : game_(game) {}

    /// Until `lastLevel` is won. Throws at a fault, a screen that leads nowhere, or a second day running without the
    /// price of a level.
    void PlayThrough(int lastLevel, const std::function<void(const Day&)>& onEvening = {});
    const Report& GetReport() const { return report_; }

private:
    void PlayDay(Day& day, int lastLevel);
    void Collect(Day& day);
    bool Attempt();
    void WatchEnding();
    void Measure();
    void Sleep();

    Driver& game_;
    IslandWalker::Diary diary_;
    IslandWalker walker_{game_, diary_};
    Report report_;
    int levelsWon_ = 0;
    std::int64_t wildCardBill_ = 0;
};
