/*
 * Builds the text form of a level for events, joining the type's name and the id with a hyphen.
 */
#include "services/analytics/game_analytics_data.h"

#include <fmt/format.h>

std::string GameAnalyticsData::LevelStr() const {
    return fmt::format("{}-{}", LevelTypeName(LevelType), LevelId);
}

std::string LevelTypeName(GameLevelType type) {
    switch (type) {
        case GameLevelType::main: return "main";
        case GameLevelType::main_boss: return "main_boss";
        case GameLevelType::side: return "side";
        case GameLevelType::side_boss: return "side_boss";
        // Covers none, giving "0", and values outside the enum.
        default: return std::to_string(static_cast<int>(type));
    }
}
