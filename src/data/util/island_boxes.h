#pragma once

#include <vector>

/// The levels that carry the island's boxes, by box id from 1. Empty for an island without boxes or without a row.
std::vector<int> BoxLevelsOf(int mapId);
/// The id of the level's box, or -1.
int BoxOfLevel(int mapId, int levelId);
