#pragma once

#include <string>

#include "data/records/player_data.h"
#include "data/records/player_game_data.h"

// The records of a new player, made from the tables and the wall clock.

inline constexpr const char* kGuestName = "Guest";

void SetToToday(int& year, int& month, int& day);

HeldraPlayerData NewPlayerRecord(std::string userId);
HeldraPlayerLevelData NewLevelRecord(int levelId, int stars = 0);
/// With its boxes closed and no level open.
HeldraPlayerMapData NewMapRecord(int mapId);
std::vector<HeldraPlayerTaskData> NewTaskList();
HeldraPlayerDailyTaskData NewDailyTaskRecord();
HeldraPiggyBankData NewPiggyBankRecord();
HeldraSevenSignData NewSevenSignRecord();
HeldraShowSignData NewShowSignRecord();
HeldraPlayerKingData NewKingRecord();
HeldraInterADData NewAdRecord();

/// Gives every feature that has no record yet its starting one.
void AddAbsentFeatures(HeldraPlayerGameData& game);
