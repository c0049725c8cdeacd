#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "data/rewards/game_prop_item_data.h"

/// The wheel that a ticket turns, and the one that is bought.
enum class LuckType { free = 1, cost = 2 };

/// A segment of the wheel.
struct GameLuckyRollData {
    int ItemId = 0;
    int ItemNum = 0;
    int Probality = 0;  ///< In percent.
    int RollId = 0;     ///< Its place on the wheel, from 1.

    PropItem Prize() const { return {PropItemType{ItemId}, ItemNum}; }
};

/// Reads "item,count,percent|...". Throws `cell::FormatError`, also for an empty text.
std::vector<GameLuckyRollData> ParseSegments(std::string_view text);
/// The segments on the selected island. Throws if it has no sound row.
std::vector<GameLuckyRollData> SelectedWheel(LuckType type);

/// The segment that a roll from 1 to 100 wins. A roll above the sum of the percents takes the last.
GameLuckyRollData SegmentOfRoll(std::span<const GameLuckyRollData> segments, int roll);
GameLuckyRollData DrawSegment(std::span<const GameLuckyRollData> segments);

void ReportWheelPrize(const PropItem& prize);
