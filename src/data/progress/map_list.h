#pragma once

#include <vector>

#include "data/records/player_game_data.h"

/// The islands reached, in the order reached. The last level of the last one is the player's level.
using MapList = std::vector<HeldraPlayerMapData>;

/// Null when there is none.
HeldraPlayerMapData* FindMap(MapList& maps, int mapId);
HeldraPlayerLevelData* FindLevel(MapList& maps, int mapId, int levelId);
/// A missing record is put in at the island's place.
HeldraPlayerMapData& FindOrAddMap(MapList& maps, int mapId);

/// Moves the levels that earlier versions had on islands 3 and 4 to the islands that they are on now, and drops any
/// other level that is on the wrong island.
void MoveRenumberedLevels(MapList& maps);

/// Opens every level up to the given one that has no record, with `stars` on those before it. The boxes on levels that
/// were passed this way count as opened.
void OpenLevelsUpTo(MapList& maps, int levelId, int stars = 0);
