/*
 * Reads the segments of a wheel from the island's table row and draws one of them by its
 * percentage.
 */
#include "features/wheel/wheel_prizes.h"

#include <fmt/format.h>

#include "cardplay/deal/game_level_manager.h"
#include "core/managers.h"
#include "data/progress/game_play_manager.h"
#include "data/tables/cell_text.h"
#include "data/util/game_util.h"
#include "data/util/saturating.h"
#include "engine/core/strings.h"
#include "services/analytics/analytics.h"

std::vector<GameLuckyRollData> ParseSegments(std::string_view text) {
    std::vector<GameLuckyRollData> segments;
    for (const std::string_view segment : engine::Split(text, '|')) {
        // Fields after the third are ignored.
        const std::vector<int> fields = cell::ToInts(segment);
        if (fields.size() < 3) throw cell::FormatError(fmt::format("\"{}\" is not a wheel segment", segment));
        // The size is read before the segment is added, so the first gets RollId 1.
        segments.push_back({fields[0], fields[1], fields[2], static_cast<int>(segments.size()) + 1});
    }
    return segments;
}

std::vector<GameLuckyRollData> SelectedWheel(LuckType type) {
    const int mapId = PlayMgr().selectMapId;
    const HeldraLuckyRollConfig* row = LevelMgr().GetLuckyRollConfig(mapId);
    // A missing row throws instead of giving an empty wheel, which SegmentOfRoll could not handle.
    if (!row) throw std::out_of_range(fmt::format("HeldraLuckyRollConfig has no row {}", mapId));
    return ParseSegments(type == LuckType::free ? row->rollData : row->costRollData);
}

// With percents 30, 50 and 20 the sums are 30, 80 and 100, so a roll of 30 takes the first segment
// and 31 the second. The list must not be empty, as back() is the fallback.
GameLuckyRollData SegmentOfRoll(std::span<const GameLuckyRollData> segments, int roll) {
    int sum = 0;
    for (const GameLuckyRollData& segment : segments) {
        sum = SaturatingAdd(sum, segment.Probality);
        if (roll <= sum) return segment;
    }
    return segments.back();
}

GameLuckyRollData DrawSegment(std::span<const GameLuckyRollData> segments) {
    return SegmentOfRoll(segments, GameUtil::Draw(1, 100));
}

void ReportWheelPrize(const PropItem& prize) {
    OrloFramework::Analytics::GameVirtualCurrency("earn", "luckywheel", prize.ItemNum, "-1");
}
