#pragma once

#include "data/records/player_data.h"
#include "data/records/player_game_data.h"

// A record from a file or the cloud can hold any value of the right type. These bring each value into the range that
// the game relies on and keep the rest of the progress. A record that the game wrote is left as it is.

void ClampToLimits(HeldraPlayerData& player);
/// Drops the records of islands and levels that do not exist.
void ClampToLimits(HeldraPlayerGameData& game);
