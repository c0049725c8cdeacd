#pragma once

#include <string>
#include <string_view>

#include "data/records/player_data.h"
#include "data/records/player_game_data.h"

/// The two records that have a save file.
template <class T>
concept SaveRecord = std::same_as<T, HeldraPlayerData> || std::same_as<T, HeldraPlayerGameData>;

namespace nrbf {

template <SaveRecord T>
std::string Serialize(const T& record);

/// Matches members by name: an unknown one is skipped, and a missing or null one keeps its zero value. Time and memory
/// are proportional to the stream's length, whatever it holds. Throws `DamagedRecord`.
template <SaveRecord T>
T Deserialize(std::string_view bytes);

}  // namespace nrbf
