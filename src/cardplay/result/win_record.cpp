/*
 * Gives the changes of a level's end their names and uses those names to make each change only
 * once. StartLevelEnd makes the base name, RecordWin saves the win under it, and PayOnce saves
 * later parts under names derived from it.
 */
#include "cardplay/result/win_record.h"

#include <fmt/format.h>

#include "cardplay/model/game_result_data.h"
#include "core/managers.h"
#include "data/progress/game_play_manager.h"
#include "data/storage/storage_tool.h"
#include "features/tasks/game_task_manager.h"

namespace {

/// What the names of every level's end begin with, and nothing else's.
constexpr std::string_view kLevelEnd = "level ";

}  // namespace

std::string StartLevelEnd(int level) {
    StorageTool::ForgetSavedTogether(kLevelEnd);
    PlayMgr().AddPlayerTotalLevelNum(1);
    // The total was raised just above, so replays get different names: level 5 after 41 plays
    // gives "level 5 play 42".
    return fmt::format("{}{} play {}", kLevelEnd, level, PlayMgr().GetPlayerTotalLevelNum());
}

bool RecordWin(const GameResultData& result, int levelBonus) {
    if (StorageTool::IsSavedTogether(result.changeName)) return true;
    GamePlayManager& play = PlayMgr();
    return play.SaveTogether(
        [&](const Change& change) {
            TaskMgr().UpdateTargetTaskProcess(GameTaskManager::TaskType::starsReward, result.StarNum);
            TaskMgr().UpdateTargetTaskProcess(GameTaskManager::TaskType::levelReward, 1);
            play.UpdateSelectLevel(change, result.StarNum);
            play.AddPlayerStar(change, result.StarNum);
            play.AddLevelId(change);
            play.AddPlayerGoldNum(change, levelBonus);
        },
        result.changeName);
}

bool PayOnce(const GameResultData& result, std::string_view part, const std::function<void(const Change&)>& pay) {
    const bool isWin = result.GameResult == GameResultData::GameResultType::win;
    // A loss has no win to wait for and goes straight on to the check of its own part.
    if (isWin && !StorageTool::IsSavedTogether(result.changeName)) return false;
    const std::string name = result.ChangeName(part);
    // A name already saved ends the test here, so pay is not run again.
    return !StorageTool::IsSavedTogether(name) && PlayMgr().SaveTogether(pay, name);
}
