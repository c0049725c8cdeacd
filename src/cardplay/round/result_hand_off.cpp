/*
 * Chooses the page after a win and hands the result over to it, so exactly one of the two pages
 * receives it.
 */
#include "cardplay/round/result_hand_off.h"

#include "cardplay/deal/game_level_manager.h"
#include "cardplay/result/game_result_piggy_view.h"
#include "cardplay/result/game_result_view.h"
#include "core/managers.h"
#include "data/progress/game_play_manager.h"
#include "data/tables/cell_text.h"
#include "features/tasks/game_task_manager.h"
#include "ui/page_mgr.h"

namespace {

bool ShowsPiggyPage() {
    // The row may be missing, and then the piggy page stays away. The null check has to stand
    // before the last condition, which reads the row.
    const HeldraConstConfig* firstLevel = LevelMgr().GetConstConfig(ConstConfigId::PiggyBankLevel);
    return TaskMgr().GetPiggyBankRemainTime() > 0 && firstLevel && !PlayMgr().GetPlayerCloseShowPiggy() &&
           PlayMgr().playerInfo.PlayerLevelId >= cell::ToInt(firstLevel->constValue);
}

}  // namespace

void ShowWinPage(std::shared_ptr<GameResultData> result) {
    if (ShowsPiggyPage()) {
        PageMgr::ShowPage<GameResultPiggyView>(std::move(result));
    } else {
        PageMgr::ShowPage<GameResultView>(std::move(result));
    }
}
