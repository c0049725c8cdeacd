#pragma once

#include <nlohmann/json_fwd.hpp>

#include "data/records/player_data.h"
#include "data/records/player_game_data.h"

// The records as cloud documents. Reading skips unknown fields, leaves missing and null ones at their zero value, and
// throws `DamagedRecord` for a field of the wrong type.

void to_json(nlohmann::json& document, const HeldraPlayerData& record);
void to_json(nlohmann::json& document, const HeldraPlayerGameData& record);
void from_json(const nlohmann::json& document, HeldraPlayerData& record);
void from_json(const nlohmann::json& document, HeldraPlayerGameData& record);
