/*
 * Builds the records that a new player, island or feature starts with. The functions return filled
 * structs and save nothing; SetToToday and AddAbsentFeatures write into what they are given
 * instead. Box counts, tasks and sign days come from TableMgr, so the results depend on the tables
 * at the time of the call. AddAbsentFeatures draws on the other builders to complete a stored game
 * record.
 */
#include "data/progress/starting_values.h"

#include "core/util/time_util.h"
#include "data/tables/table_mgr.h"
#include "data/util/game_util.h"
#include "engine/core/time.h"

namespace {

// Box count for a map whose id has no row in the level table.
constexpr int kBoxesWithoutIslandRow = 15;

}  // namespace

void SetToToday(int& year, int& month, int& day) {
    // The clock is read once, so the three fields cannot come from both sides of midnight.
    const engine::DateTime now = engine::WallClock::Local();
    year = now.year;
    month = now.month;
    day = now.day;
}

// Designated initialisers must follow the order of the members in the struct. Members left out,
// such as the item counters, take their defaults.
HeldraPlayerData NewPlayerRecord(std::string userId) {
    return {.UserId = std::move(userId),
            .PlayerName = kGuestName,
            .PlayerMapId = 1,
            .PlayerLevelId = 1,
            .PlayerFirstAnalyticsData = HeldraAnalyticsData(),
            .PlayerTimeReward = GameUtil::GetTimeStamp(),
            .UpdateTime = TimeUtil::LocalTimeText()};
}

HeldraPlayerLevelData NewLevelRecord(int levelId, int stars) {
    return {.LevelId = levelId, .StarNum = stars, .IsOpen = true};
}

// The map starts without levels; callers add those they need.
HeldraPlayerMapData NewMapRecord(int mapId) {
    const HeldraGameLevelData* island = TableMgr::GetInstance().GetLevelDataByID(mapId);
    const int boxCount = island ? island->totalBox : kBoxesWithoutIslandRow;
    HeldraPlayerMapData map{.MapId = mapId};
    // Ids run from 1: a totalBox of 3 gives boxes 1, 2 and 3, and 0 gives none. CheckNoOpenBox
    // counts the same way, so the two have to stay in step.
    for (int boxId = 1; boxId <= boxCount; ++boxId) map.BoxDatas.push_back({.BoxId = boxId});
    return map;
}

std::vector<HeldraPlayerTaskData> NewTaskList() {
    std::vector<HeldraPlayerTaskData> tasks;
    for (const HeldraTaskConfig& row : TableMgr::GetInstance().GetTaskList()) {
        // Rows that do not appear daily are left out, so the list can be shorter than the table.
        if (row.appear != HeldraTaskConfig::kAppearsDaily) continue;
        tasks.push_back({.TaskId = row.id, .TaskStatus = HeldraPlayerTaskData::kRunning});
    }
    return tasks;
}

HeldraPlayerDailyTaskData NewDailyTaskRecord() {
    HeldraPlayerDailyTaskData daily{.TaskStartTimeStamp = GameUtil::GetTimeStamp(),
                                    .TaskTimeDate = TimeUtil::LocalTimeText()};
    SetToToday(daily.TaskYear, daily.TaskMonth, daily.TaskDay);
    return daily;
}

HeldraPiggyBankData NewPiggyBankRecord() {
    HeldraPiggyBankData piggy{.StartTimeStamp = GameUtil::GetTimeStamp()};
    SetToToday(piggy.PiggyYear, piggy.PiggyMonth, piggy.PiggyDay);
    return piggy;
}

HeldraSevenSignData NewSevenSignRecord() {
    HeldraSevenSignData sign{.IsOpenReward = true, .SignDayId = 1, .SignStartTimeStamp = GameUtil::GetTimeStamp()};
    SetToToday(sign.SignYear, sign.SignMonth, sign.SignDay);
    // One entry for each row of the sign table, in table order, so a row added later is not in
    // records built before.
    for (const HeldraSevenSignConfig& row : TableMgr::GetInstance().GetSevenSignList()) {
        sign.SignDayInfos.push_back({.DayId = row.id, .RewardIndex = 1});
    }
    return sign;
}

HeldraShowSignData NewShowSignRecord() {
    HeldraShowSignData shown;
    SetToToday(shown.ShowSignYear, shown.ShowSignMonth, shown.ShowSignDay);
    return shown;
}

HeldraPlayerKingData NewKingRecord() {
    HeldraPlayerKingData king{.DayId = 1, .RoomId = 1, .StartTimeStamp = GameUtil::GetTimeStamp()};
    SetToToday(king.KingYear, king.KingMonth, king.KingDay);
    return king;
}

HeldraInterADData NewAdRecord() {
    HeldraInterADData ads{.InterStartTimeStamp = GameUtil::GetTimeStamp()};
    SetToToday(ads.InterYear, ads.InterMonth, ads.InterDay);
    return ads;
}

// Fills only what the record lacks, so progress in the other parts is kept and a second call
// changes nothing. A task list that is present but empty counts as present and is not refilled.
void AddAbsentFeatures(HeldraPlayerGameData& game) {
    if (!game.TaskDatas) game.TaskDatas = NewTaskList();
    if (!game.DailyTaskData) game.DailyTaskData = NewDailyTaskRecord();
    if (!game.PiggyBankData) game.PiggyBankData = NewPiggyBankRecord();
    if (!game.SevenSignData) game.SevenSignData = NewSevenSignRecord();
    if (!game.ShowSevenSignData) game.ShowSevenSignData = NewShowSignRecord();
    if (!game.KingPKData) game.KingPKData = NewKingRecord();
    if (!game.InterADData) game.InterADData = NewAdRecord();
}
