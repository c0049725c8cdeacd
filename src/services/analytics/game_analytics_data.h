#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "services/analytics/game_level_type.h"

/// The statistics of one played level. The round fills them in and the result page completes and reports them.
struct GameAnalyticsData {
    void AddCardTypeNum(int cardType, int num) { linkCardTypeNum[cardType] += num; }
    const std::map<int, int>& GetCardTypeNum() const { return linkCardTypeNum; }

    /// The level as events name it: "main_boss-12".
    std::string LevelStr() const;
    /// Milliseconds, in whole seconds.
    std::int64_t GameTime() const { return (GameEndTime - GameStartTime) * 1000; }

    /// Scored poker hands by kind.
    std::map<int, int> linkCardTypeNum{{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}};
    std::string Result;        ///< "true" for a win, "false" for a loss.
    std::string ResultSource;  ///< "success", or the reason for quitting.
    GameLevelType LevelType = GameLevelType::none;
    int LevelId = 0;
    int Star = 0;
    int WildNum = 0;
    int FailBackNum = 0;
    int AddFiveNum = 0;
    int Pass = 0;        ///< Draws made while a desk card could have been played.
    int BreakPoint = 0;  ///< Times that no desk card could be played.
    std::int64_t GameStartTime = 0;
    std::int64_t GameEndTime = 0;
    int LevelCoin = 0;  ///< The gold balance at the end, not the winnings.
    bool FirstEnd = false;
    int HandCount = 0;
    int ResultScore = 0;
    std::string ResultScoreDes;
};

/// The member's name, or "0" before the first level of a run.
std::string LevelTypeName(GameLevelType type);
