#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "services/analytics/game_analytics_data.h"

/// How a level ended. The round and the pages that close it share the record, as a std::shared_ptr.
struct GameResultData {
    enum class GameResultType { none, win, fall };
    enum class GameEnter { none, gameView, redRain };
    using GameLevelType = ::GameLevelType;

    /// A line of the result page. It only reports gold that the player already has.
    struct GoldDescribe {
        std::string des;
        int goldNum = 0;
    };

    static constexpr std::string_view kComboBonus = "Combo Bonus";
    static constexpr std::string_view kLevelBonus = "Level Bonus";
    static constexpr std::string_view kConsolationPrize = "Consolation Prize";

    /// The sum of the lines, without those of the developer's breakdown.
    int TotalGold() const;
    /// The name of the change that pays `part` of this end of the level; the win's own change is `changeName`.
    std::string ChangeName(std::string_view part) const { return changeName + ", " + std::string(part); }

    GameResultType GameResult = GameResultType::none;
    GameEnter EnterResult = GameEnter::none;
    GameAnalyticsData GameResultAnalytics;
    int StarNum = 0;
    std::vector<GoldDescribe> desList;
    int GoldNum = 0;
    /// The level that ended, which a win's progress may have moved the selection on from.
    int mapId = 0;
    int levelId = 0;
    /// Names this play of the level, so that what its end pays is paid once.
    std::string changeName;
};
