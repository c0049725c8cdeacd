/*
 * Fills the seven-day page with one item for each day of the player's week. `Refresh` first opens
 * the next reward if a day has passed, then hands every day to its item.
 */
#include "features/sign_in/game_seven_sign_view.h"

#include "core/managers.h"
#include "data/progress/game_play_manager.h"
#include "engine/scene/node.h"
#include "features/dots/game_red_point_manager.h"
#include "features/guide/game_guid_manager.h"
#include "features/sign_in/game_seven_sign_item.h"
#include "features/tasks/game_task_manager.h"
#include "ui/page_mgr.h"

void GameSevenSignView::Awake(engine::Node& go) {
    UIPage::Awake(go);
    add_button_listener("PanelArea/CloseBtn", [this] { OnClickClose(); });
}

void GameSevenSignView::Refresh() {
    isGuideEnter = DataOr(0, false);
    // Has to come before `InitSevenSign`, as the items read the open reward when they decide on
    // their collect button.
    if (TaskMgr().CheckPassDay(GameTaskManager::TimeRewardType::sevenSign)) {
        PlayMgr().SetOpenSignReward();
        RedPointMgr().SendSignRedPoint();
    }
    InitSevenSign();
}

void GameSevenSignView::InitSevenSign() {
    for (const HeldraSignDayInfo& day : PlayMgr().GetSevenSign().SignDayInfos) {
        // Reuses the component on a second `Refresh`; another one would add a second click
        // listener.
        At("PanelArea/BackGround/day" + std::to_string(day.DayId)).GetOrAdd<GameSevenSignItem>().InitItem(day);
    }
}

void GameSevenSignView::OnClickClose() {
    PageMgr::CloseAndDestroyPage<GameSevenSignView>();
    if (isGuideEnter) GuideMgr().ReportClosed(GuideStep::SignIn);
}
