/*
 * Turns the task table and the player's stored records into answers about days, daily tasks and
 * their rewards. InitInfo fills the row pointers and the piggy bank stages, and Start wipes those
 * stages again, so Start has to come first. Progress enters through UpdateTargetTaskProcess, which
 * lets RollDayOver swap an outdated list before it counts. Rewards leave through RowReward and
 * FirstCount, which both read a row through GetTaskReward.
 */
#include "features/tasks/game_task_manager.h"

#include <algorithm>
#include <tuple>

#include "cardplay/deal/game_level_manager.h"
#include "core/managers.h"
#include "data/progress/game_play_manager.h"
#include "data/rewards/reward_text.h"
#include "data/tables/cell_text.h"
#include "data/util/saturating.h"
#include "engine/core/time.h"

namespace {

using Date = std::tuple<int, int, int>;

// Year, month and day stand in this order because tuples compare from the left: (2023, 12, 31) is
// less than (2024, 1, 1). The daily date is the default case.
Date StoredDate(GameTaskManager::TimeRewardType type) {
    using enum GameTaskManager::TimeRewardType;
    GamePlayManager& play = PlayMgr();
    switch (type) {
        case sevenSign: {
            const auto& sign = play.GetSevenSign();
            return {sign.SignYear, sign.SignMonth, sign.SignDay};
        }
        case showSevenSign: {
            const auto& shown = play.GetShowSevenSign();
            return {shown.ShowSignYear, shown.ShowSignMonth, shown.ShowSignDay};
        }
        case king: {
            const auto& pk = play.GetKingPkData();
            return {pk.KingYear, pk.KingMonth, pk.KingDay};
        }
        case costAD: {
            const auto& ads = play.GetWatchADData();
            return {ads.InterYear, ads.InterMonth, ads.InterDay};
        }
        default: {
            const auto& tasks = play.GetDailyTask();
            return {tasks.TaskYear, tasks.TaskMonth, tasks.TaskDay};
        }
    }
}

}  // namespace

void GameTaskManager::Start() {
    maxGold = 0;
    piggyBankTotalTime = 7 * kDay;
    piggyBankRewardList.clear();
}

void GameTaskManager::InitInfo() {
    if (const auto* pk = LevelMgr().GetConstConfig(ConstConfigId::KingRobateUpdate)) {
        // The third field of the cell is a number of minutes, so 30 there gives 1800 seconds. A
        // cell with fewer than three fields makes at() throw.
        kingPKTotaltime = cell::ToInts(pk->constValue, '|').at(2) * kMinute;
    }
    // The rows come first, since InitPiggyBankMaxGold reads piggyBankConfig.
    GetRewardConfig();
    InitPiggyBankMaxGold();
}

void GameTaskManager::Destroy() {
    if (CheckTimeReward()) BackGroundSaveTime();
}

// Keeps the addresses of table rows, so the table must stay in place as long as this manager is
// used. If a type occurs twice, the later row wins.
void GameTaskManager::GetRewardConfig() {
    for (const HeldraTaskConfig& row : LevelMgr().GetAllTaskConfig()) {
        const TaskType type{row.taskType};
        if (type == TaskType::timeReward) timeRewardConfig = &row;
        if (type == TaskType::dailyReward) dailyTaskConfig = &row;
        if (type == TaskType::piggyBank) piggyBankConfig = &row;
    }
    if (piggyBankConfig) piggyBankTotalTime = piggyBankConfig->time * kMinute;
}

bool GameTaskManager::CheckPassDay(TimeRewardType rewardType) const {
    const engine::DateTime today = engine::WallClock::Local();
    // The same date gives false, so a day passes once midnight in local time is behind the stored
    // date.
    return StoredDate(rewardType) < Date(today.year, today.month, today.day);
}

bool GameTaskManager::RollDayOver() {
    if (!CheckPassDay(TimeRewardType::daily)) return false;
    GamePlayManager& play = PlayMgr();
    play.ClearTaskList();
    play.InitDefaultTaskData();
    play.InitDefaultDailyTaskData();
    // Saved after both the list and the box are renewed, so that storage gets them together.
    play.SavePlayerGameDataToLocal();
    return true;
}

// Hands out the stored list itself: whatever a caller changes or sorts there changes the player's
// record.
std::vector<HeldraPlayerTaskData>& GameTaskManager::GetTaskList() const {
    return PlayMgr().GetTaskList();
}

void GameTaskManager::UpdateTargetTaskProcess(TaskType taskType, int process) {
    // Comes before the loop, so that progress made after midnight counts for the new list and not
    // for yesterday's.
    RollDayOver();
    for (HeldraPlayerTaskData& task : GetTaskList()) {
        const HeldraTaskConfig* row = LevelMgr().GetTaskConfig(task.TaskId);
        if (!row || TaskType{row->taskType} != taskType) continue;
        const int goal = cell::ToInt(row->complete);
        // Progress stops at the goal: 8 of 10 plus 5 gives 10. The saturating sum keeps a huge
        // step from wrapping to a negative number.
        task.TaskProcess = std::min(SaturatingAdd(task.TaskProcess, process), goal);
        // Only a running task becomes complete, so one that was already collected cannot be
        // collected again.
        if (task.TaskProcess == goal && task.TaskStatus == HeldraPlayerTaskData::kRunning) {
            task.TaskStatus = HeldraPlayerTaskData::kComplete;
        }
        break;
    }
    PlayMgr().SavePlayerGameDataToLocal();
}

int GameTaskManager::GetTaskListComplete() const {
    return static_cast<int>(
        std::ranges::count(GetTaskList(), HeldraPlayerTaskData::kComplete, &HeldraPlayerTaskData::TaskStatus));
}

bool GameTaskManager::GetTaskListAllComplete() const {
    // An empty list also counts as all collected.
    return std::ranges::all_of(GetTaskList(),
                               [](const auto& task) { return task.TaskStatus == HeldraPlayerTaskData::kCollected; });
}

int GameTaskManager::OtherTaskRewardNum() const {
    return GetTaskListAllComplete() && !PlayMgr().GetDailyTask().IsGet ? 1 : 0;
}

GamePropItemData GameTaskManager::GetTaskReward(int taskId, RewardFromType from) const {
    const HeldraTaskConfig* row = LevelMgr().GetTaskConfig(taskId);
    // An unknown task and a reward cell of "0" both give an empty item list that still carries its
    // source.
    if (!row || row->taskReward == "0") return {from, {}};
    return {from, ParseItems(row->taskReward)};
}

GamePropItemData GameTaskManager::GetDailyReward(int mul, RewardFromType from) const {
    return RowReward(dailyTaskConfig, mul, from);
}

GamePropItemData GameTaskManager::RowReward(const HeldraTaskConfig* row, int mul, RewardFromType from) const {
    if (!row) return {from, {}};
    GamePropItemData reward = GetTaskReward(row->id, from);
    if (reward.propItemList.empty()) return reward;
    int& count = reward.propItemList.front().ItemNum;
    // The product is formed in 64 bits and then held to the int range: 1,500,000,000 times 3 would
    // not fit an int. Only this copy is changed, never the table.
    count = SaturateToInt(std::int64_t{count} * mul);
    return reward;
}

int GameTaskManager::FirstCount(const HeldraTaskConfig* row) const {
    if (!row) return 0;
    const auto items = GetTaskReward(row->id, RewardFromType::TimeGoldPreview).propItemList;
    return items.empty() ? 0 : items.front().ItemNum;
}
