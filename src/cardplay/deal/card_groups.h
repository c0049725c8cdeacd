#pragma once

#include <span>
#include <vector>

#include "cardplay/model/card_config_type.h"
#include "engine/core/random.h"

/// A stretch of the card library that forms poker hands of one kind.
struct GroupConfig {
    int groupId = 0;
    int cardNum = 0;  ///< The cards asked for. Flushes come only in whole fives.
    CardConfigType cardType = CardConfigType::lianpai;
    std::vector<int> cards;  ///< Its faces, once it is placed.
};

/// The number of faces that the group gets.
int BuiltSize(const GroupConfig& group);

/// Draws the faces of a group. It starts at one of `startRanks`, except that a royal flush has its own ranks.
/// Royal flushes, straights and runs take their suits out of `pool`, which is refilled a rank at a time.
std::vector<int> BuildGroup(const GroupConfig& group, std::span<const int> startRanks, std::vector<int>& pool,
                            engine::Random& random);
