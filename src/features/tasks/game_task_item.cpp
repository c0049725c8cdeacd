/*
 * Draws one task's row and answers its collect and go buttons. `InitTaskData` shows the part that
 * fits the status, caps the progress and keeps the table row for a later tap. Collecting looks the
 * task up again instead of relying on what was drawn, pays it and asks for a new list. Going
 * closes the task page, selects an island and a level, and opens the start page.
 */
#include "features/tasks/game_task_item.h"

#include <algorithm>

#include <fmt/format.h>

#include "cardplay/deal/game_level_manager.h"
#include "core/events/event_manager.h"
#include "core/game_const_config.h"
#include "core/managers.h"
#include "data/progress/game_play_manager.h"
#include "data/tables/cell_text.h"
#include "data/util/island_levels.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "features/dots/game_red_point_manager.h"
#include "features/reward/game_get_reward_view.h"
#include "features/reward/item_label.h"
#include "features/tasks/game_task_manager.h"
#include "features/tasks/game_task_view.h"
#include "map/island/game_island_view.h"
#include "map/path/open_level.h"
#include "services/analytics/analytics.h"
#include "ui/page_mgr.h"

using namespace engine;

namespace {

constexpr Vec2 kFullBar{318, 16};

/// Selects an island. The one on screen has to follow, or a level tapped there would be recorded on the wrong island.
void GoToIsland(int mapId) {
    // Already there, so the island page need not be built again.
    if (PlayMgr().selectMapId == mapId) return;
    // Set before the page opens again, so that it finds the new island.
    PlayMgr().selectMapId = mapId;
    PageMgr::CloseAndDestroyPage<GameIsLandView>(true);
    PageMgr::ShowPage<GameIsLandView>();
}

}  // namespace

void GameTaskItem::Awake() {
    GetNode().Get<Button>("collectBtn").onClick.Add(*this, [this] { OnClickCollect(); });
    // Passed as a plain function, without the row: the target comes from the player's progress,
    // not from the task.
    GetNode().Get<Button>("goBtn").onClick.Add(*this, OnClickGo);
}

void GameTaskItem::InitTaskData(HeldraPlayerTaskData& taskData) {
    Node& row = GetNode();
    row.At("complete").SetActive(taskData.TaskStatus == HeldraPlayerTaskData::kCollected);
    row.At("goBtn").SetActive(taskData.TaskStatus == HeldraPlayerTaskData::kRunning);
    row.At("collectBtn").SetActive(taskData.TaskStatus == HeldraPlayerTaskData::kComplete);

    taskConfig = LevelMgr().GetTaskConfig(taskData.TaskId);
    row.Get<Text>("rewardDes").SetText(taskConfig->taskDes);
    const GamePropItemData reward = TaskMgr().GetTaskReward(taskConfig->id, RewardFromType::TaskReward);
    // The row has room for the first item only; collecting pays the whole reward.
    ShowItem(reward.propItemList.at(0), row.Get<Image>("rewardBack/rewardIcon"), row.Get<Text>("rewardBack/rewardNum"));

    const int goal = cell::ToInt(taskConfig->complete);
    // Changes the caller's record and not just the text: with a goal of 5, a progress of 7 becomes
    // 5.
    taskData.TaskProcess = std::min(taskData.TaskProcess, goal);
    row.Get<Text>("back/processTxt").SetText(fmt::format("{}/{}", taskData.TaskProcess, taskConfig->complete));
    // At 2 of 5 the width is 2 * 318 / 5, cut to 127. The divisor is at least 1, so a goal of 0
    // does not divide by zero.
    const auto width = taskData.TaskProcess * static_cast<std::int64_t>(kFullBar.x) / std::max(goal, 1);
    row.At("back/processImg").SetSize({static_cast<float>(width), kFullBar.y});
}

void GameTaskItem::OnClickCollect() {
    GameTaskManager& tasks = TaskMgr();
    // The list may have changed since the row was drawn, so the task is found again by its id.
    const auto task = std::ranges::find(tasks.GetTaskList(), taskConfig->id, &HeldraPlayerTaskData::TaskId);
    const bool isWaiting = task != tasks.GetTaskList().end() && task->TaskStatus == HeldraPlayerTaskData::kComplete;
    // If the day has turned by the time of the tap, nothing is paid and the list is only redrawn.
    if (isWaiting && !tasks.CheckPassDay(GameTaskManager::TimeRewardType::daily)) {
        const bool isLoop = cell::ToBool(taskConfig->isLoop);
        const GamePropItemData reward = tasks.GetTaskReward(taskConfig->id, RewardFromType::TaskReward);
        // Taking the task and paying it share one save, so it cannot be paid and still be waiting.
        const bool isPaid = PlayMgr().SaveTogether([&](const Change& change) {
            PlayMgr().TakeTask(change, taskConfig->id, isLoop);
            PlayMgr().AddReward(change, reward);
        });
        if (isPaid) PageMgr::ShowPage<GameGetRewardView>(reward);
        OrloFramework::Analytics::GameTaskCollectClick(fmt::format("quest_{}", taskConfig->id));
    }
    // Runs on a refused tap too, so that an outdated row is replaced.
    EventManager::Trigger(Event::UPDATETASKLIST);
    RedPointMgr().SendTaskRedPoint();
}

void GameTaskItem::OnClickGo() {
    PageMgr::CloseAndDestroyPage<GameTaskView>();
    GamePlayManager& play = PlayMgr();
    const int playerLevel = play.GetPlayerInfo().PlayerLevelId;
    // From the last level on, the player's own level no longer names one to go to, so the current
    // level is used.
    const int level = playerLevel < GameConstConfig::MaxLevel ? playerLevel : play.curLevelId;
    const int island = IslandOfLevel(level);
    // Without a record for that level the tap ends here, with the task page closed and the
    // selection unchanged.
    if (!play.GetLocalLevelData(level, island)) return;
    GoToIsland(island);
    // Island and level are both selected before the start page opens.
    play.selectLevelId = level;
    ShowStartPage(level);
}
