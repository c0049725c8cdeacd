/*
 * Keeps the feature parts of the game record: tasks, daily task, piggy bank, sign-in week, PK days
 * and ad counters. Each part may be absent, and its getter builds it on first use without saving.
 * The setters change a part through its getter and then save the whole game record. Those that
 * take a Change can only be called from within SaveTogether, so that the mark and the payment are
 * stored together.
 */
#include "data/progress/game_play_manager.h"
#include "data/progress/starting_values.h"
#include "data/tables/table_mgr.h"
#include "data/util/game_util.h"
#include "data/util/saturating.h"
#include "engine/core/strings.h"

namespace {

// With a `rewardTotal` of 3, index 1 gives 2 and 2 gives 3. From 3 it returns to 1 if the row
// loops and otherwise stays at 3. An index past the total, or a day without a row, starts at 1. A
// loop cell that can't be parsed counts as not looping.
int NextRewardIndex(const HeldraSignDayInfo& day) {
    const HeldraSevenSignConfig* row = TableMgr::GetInstance().GetSevenSignByID(day.DayId);
    if (!row || day.RewardIndex > row->rewardTotal) return 1;
    if (day.RewardIndex < row->rewardTotal) return day.RewardIndex + 1;
    return engine::ParseBool(row->loop).value_or(false) ? 1 : day.RewardIndex;
}

}  // namespace

// Replaces any list already there; GetTaskList calls it only when there is none. The other Init
// methods here work the same way.
void GamePlayManager::InitDefaultTaskData() {
    playerGameData.TaskDatas = NewTaskList();
}

// The reference points into the record, which a download can replace, so fetch it again in each
// call.
std::vector<HeldraPlayerTaskData>& GamePlayManager::GetTaskList() {
    if (!playerGameData.TaskDatas) InitDefaultTaskData();
    return *playerGameData.TaskDatas;
}

void GamePlayManager::InitDefaultDailyTaskData() {
    playerGameData.DailyTaskData = NewDailyTaskRecord();
}

HeldraPlayerDailyTaskData& GamePlayManager::GetDailyTask() {
    if (!playerGameData.DailyTaskData) InitDefaultDailyTaskData();
    return *playerGameData.DailyTaskData;
}

void GamePlayManager::InitPiggyBankData() {
    playerGameData.PiggyBankData = NewPiggyBankRecord();
}

HeldraPiggyBankData& GamePlayManager::GetPiggyBankData() {
    if (!playerGameData.PiggyBankData) InitPiggyBankData();
    return *playerGameData.PiggyBankData;
}

void GamePlayManager::InitSevenSignData() {
    playerGameData.SevenSignData = NewSevenSignRecord();
}

HeldraSevenSignData& GamePlayManager::GetSevenSign() {
    if (!playerGameData.SevenSignData) InitSevenSignData();
    return *playerGameData.SevenSignData;
}

void GamePlayManager::InitShowSevenSignData() {
    playerGameData.ShowSevenSignData = NewShowSignRecord();
}

HeldraShowSignData& GamePlayManager::GetShowSevenSign() {
    if (!playerGameData.ShowSevenSignData) InitShowSevenSignData();
    return *playerGameData.ShowSevenSignData;
}

void GamePlayManager::InitKingPKData() {
    playerGameData.KingPKData = NewKingRecord();
}

HeldraPlayerKingData& GamePlayManager::GetKingPkData() {
    if (!playerGameData.KingPKData) InitKingPKData();
    return *playerGameData.KingPKData;
}

void GamePlayManager::InitInterADData() {
    playerGameData.InterADData = NewAdRecord();
}

HeldraInterADData& GamePlayManager::GetWatchADData() {
    if (!playerGameData.InterADData) InitInterADData();
    return *playerGameData.InterADData;
}

// Leaves an empty list, not an absent one, so GetTaskList does not fill it with the starting tasks
// again.
void GamePlayManager::ClearTaskList() {
    GetTaskList().clear();
}

// A looping task runs again from progress 0, while any other becomes collected and keeps its
// progress. An unknown id changes nothing and saves nothing.
void GamePlayManager::TakeTask(const Change&, int taskId, bool isLoop) {
    std::vector<HeldraPlayerTaskData>& tasks = GetTaskList();
    const auto task = std::ranges::find(tasks, taskId, &HeldraPlayerTaskData::TaskId);
    if (task == tasks.end()) return;
    task->TaskStatus = isLoop ? HeldraPlayerTaskData::kRunning : HeldraPlayerTaskData::kCollected;
    if (isLoop) task->TaskProcess = 0;
    SavePlayerGameDataToLocal();
}

void GamePlayManager::SetDailyStatus(const Change&, bool isGet) {
    GetDailyTask().IsGet = isGet;
    SavePlayerGameDataToLocal();
}

void GamePlayManager::AddRewardIndexToPiggyBank(const Change&, int index) {
    GetPiggyBankData().BuyRewards.push_back(index);
    SavePlayerGameDataToLocal();
}

void GamePlayManager::SetOpenSignReward() {
    GetSevenSign().IsOpenReward = true;
    SavePlayerGameDataToLocal();
}

// The date and time stamp are set along with the day, so they tell when this day became the
// current one.
void GamePlayManager::SetSignDayId(const Change&, int dayId) {
    HeldraSevenSignData& sign = GetSevenSign();
    sign.IsOpenReward = false;
    sign.SignDayId = dayId;
    sign.SignStartTimeStamp = GameUtil::GetTimeStamp();
    SetToToday(sign.SignYear, sign.SignMonth, sign.SignDay);
    SavePlayerGameDataToLocal();
}

void GamePlayManager::UpdateSevenSignData(const Change& change) {
    // A week built just now is already at its start, so it is saved as it is. Advancing it would
    // skip each day's first reward.
    if (!playerGameData.SevenSignData) {
        InitSevenSignData();
        SavePlayerGameDataToLocal();
        return;
    }
    // Every day moves on to its next reward, including days whose reward was not taken.
    // SetSignDayId then saves these changes together with the return to day 1.
    for (HeldraSignDayInfo& day : GetSevenSign().SignDayInfos) {
        day.RewardIndex = NextRewardIndex(day);
        day.IsGet = false;
    }
    SetSignDayId(change, 1);
}

// Taking day 3 marks it and makes day 4 current. On the last day, the mark just set is cleared
// again as UpdateSevenSignData starts the new week, so the marking has to come first.
void GamePlayManager::TakeSignDay(const Change& change, int dayId, bool isLastDay) {
    for (HeldraSignDayInfo& day : GetSevenSign().SignDayInfos) {
        if (day.DayId == dayId) day.IsGet = true;
    }
    if (isLastDay) {
        UpdateSevenSignData(change);
    } else {
        SetSignDayId(change, dayId + 1);
    }
}

void GamePlayManager::SetShowSevenSign(bool isShow) {
    GetShowSevenSign().IsShowSign = isShow;
    SavePlayerGameDataToLocal();
}

void GamePlayManager::SetShowSevenSignTime() {
    HeldraShowSignData& shown = GetShowSevenSign();
    SetToToday(shown.ShowSignYear, shown.ShowSignMonth, shown.ShowSignDay);
    SavePlayerGameDataToLocal();
}

// The sum runs until SetKingPkDay sets it back to 0.
void GamePlayManager::SetKingPkWin(const Change&, float winMul) {
    GetKingPkData().WinMul += winMul;
    SavePlayerGameDataToLocal();
}

void GamePlayManager::SetKingPkPlay(const Change&, int playNum) {
    GetKingPkData().PlayNum = SaturatingAdd(GetKingPkData().PlayNum, playNum);
    SavePlayerGameDataToLocal();
}

// SetKingPkDay leaves this sum alone, so it carries on from one PK day to the next.
void GamePlayManager::SetKingWinGold(const Change&, int winGold) {
    GetKingPkData().KingWinGold = SaturatingAdd(GetKingPkData().KingWinGold, winGold);
    SavePlayerGameDataToLocal();
}

// Replaces the stored amount, unlike the three setters above, which add to theirs.
void GamePlayManager::SetKingJPGold(int gold) {
    GetKingPkData().KingJPChangeGold = gold;
    SavePlayerGameDataToLocal();
}

// `dayId` is a step, not a target: from day 5, a step of 3 gives 8, which becomes 7 if the last
// row's id is 7. The limit relies on the last row having the largest id. With an empty table the
// day is not limited.
void GamePlayManager::SetKingPkDay(int dayId) {
    HeldraPlayerKingData& king = GetKingPkData();
    king.DayId = SaturatingAdd(king.DayId, dayId);
    if (const auto& days = TableMgr::GetInstance().GetKingDataList(); !days.empty()) {
        king.DayId = std::min(king.DayId, days.back().id);
    }
    king.StartTimeStamp = GameUtil::GetTimeStamp();
    SetToToday(king.KingYear, king.KingMonth, king.KingDay);
    king.PlayNum = 0;
    king.WinMul = 0;
    SavePlayerGameDataToLocal();
}
