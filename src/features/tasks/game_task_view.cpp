/*
 * Shows the daily tasks as copies of one template row, with the all-clear box beside them. Opening
 * the page and the UPDATETASKLIST event both lead to UpdateTask, which rolls the day over if
 * needed and rebuilds the rows, and then to InitDaily for the box. A tap on the box goes through
 * TripleOffer to GetBoxReward, which checks everything again before it pays.
 */
#include "features/tasks/game_task_view.h"

#include <algorithm>

#include "cardplay/deal/game_level_manager.h"
#include "core/events/event_manager.h"
#include "core/managers.h"
#include "core/timers/timer_mgr.h"
#include "core/timers/timer_names.h"
#include "data/progress/game_play_manager.h"
#include "data/tables/cell_text.h"
#include "data/util/game_util.h"
#include "engine/scene/node.h"
#include "engine/widgets/text.h"
#include "features/dialogs/game_ad_confirm_view.h"
#include "features/dots/game_red_point_manager.h"
#include "features/reward/game_get_reward_view.h"
#include "features/reward/triple_offer.h"
#include "features/tasks/game_task_item.h"
#include "features/tasks/game_task_manager.h"
#include "services/analytics/analytics.h"
#include "ui/page_mgr.h"
#include "ui/pages/tip_mgr.h"

using namespace engine;

namespace {

constexpr std::string_view kTasks = "PanelArea/backGround/taskPanel/";

}  // namespace

void GameTaskView::Awake(Node& go) {
    UIPage::Awake(go);
    const std::string tasks(kTasks), box = "PanelArea/backGround/dailyPanel/";
    Bind(taskItem, tasks + "taskItem");
    Bind(taskRoot, tasks + "taskScroll/Viewport/Content");
    Bind(collectBtn, box + "collectBtn");
    Bind(complete, box + "complete");
    Bind(boxDes, box + "boxDes");
    Bind(boxEffect, box + "collectBtn/Dust");
    Get<Text>(box + "goldNum").SetNumber(TaskMgr().GetDailyGoldNum());
    add_button_listener(box + "collectBtn", [this] { OnClickCollect(); });
    add_button_listener("PanelArea/backGround/closeBtn", OnClickClose);
    boxDes->SetActive(false);
}

void GameTaskView::Refresh() {
    // Comes before InitDaily, because a new day also replaces the record that the box is drawn
    // from.
    UpdateTask(false);
    InitDaily();
}

void GameTaskView::Active() {
    UIPage::Active();
    EventManager::Add(Event::UPDATETASKLIST, *this, &GameTaskView::RefreshTaskList);
}

void GameTaskView::UpdateTask(bool isShowTip) {
    if (TaskMgr().RollDayOver()) {
        if (isShowTip) TipMgr::GetInstance().ShowTips("The task has been updated !!!");
        RedPointMgr().SendTaskRedPoint();
    }
    // Runs without a new day too, since progress and status may have changed.
    InitTaskList();
}

void GameTaskView::InitTaskList() {
    ClearObj();
    std::vector<HeldraPlayerTaskData>& tasks = TaskMgr().GetTaskList();
    // Higher status values go first, and tasks of equal status keep their order. This sorts the
    // stored list itself, so UpdateTargetTaskProcess also searches it in this order afterwards.
    std::ranges::stable_sort(tasks, std::greater(), &HeldraPlayerTaskData::TaskStatus);
    for (HeldraPlayerTaskData& task : tasks) {
        // A stored task whose id is no longer in the table gets no row.
        if (!LevelMgr().GetTaskConfig(task.TaskId)) continue;
        Node& row = taskItem->CopyTo(*taskRoot);
        row.SetActive(true);
        row.Add<GameTaskItem>().InitTaskData(task);
    }
}

void GameTaskView::ClearObj() {
    taskRoot->DestroyChildren();
}

void GameTaskView::RefreshTaskList() {
    ClearObj();
    // The old rows vanish at once and the new ones follow 0.2 seconds later. The date is checked
    // only then, this time with the tip.
    TimerMgr::Instance().AddTimer(*this, TimerName::kUpdateTask, 0.2f, [this] {
        UpdateTask(true);
        InitDaily();
    });
}

void GameTaskView::InitDaily() {
    const bool isGet = PlayMgr().GetDailyTask().IsGet;
    const bool isWaiting = TaskMgr().OtherTaskRewardNum() > 0;
    collectBtn->SetActive(!isGet);
    complete->SetActive(isGet);
    boxEffect->SetActive(isWaiting);
    // The description goes away once the box can be opened. Otherwise it stays as the player's
    // last tap left it.
    if (isWaiting) boxDes->SetActive(false);
}

void GameTaskView::OnClickCollect() {
    // Reported on every tap, even one that only toggles the description.
    OrloFramework::Analytics::GameWatchAD("quest", "quest_allclear");
    if (!TaskMgr().GetTaskListAllComplete()) {
        boxDes->SetActive(!boxDes->IsActiveSelf());
        return;
    }
    // GetBoxReward is static, so the offer holds no pointer to this page and can pay after it has
    // closed.
    TripleOffer{.analyticsTag = GameADConfirmView::kTaskBoxTag,
                .adCategory = "QuestADReward",
                .adName = "QuestAD",
                .single = RewardFromType::DailyReward,
                .tripled = RewardFromType::DailyRewardAd,
                .pay = GetBoxReward}
        .Show();
}

void GameTaskView::OnClickClose() {
    PageMgr::CloseAndDestroyPage<GameTaskView>();
}

void GameTaskView::GetBoxReward(int mul, RewardFromType from) {
    GameTaskManager& tasks = TaskMgr();
    // Midnight may pass while the offer or its ad is open. The box then belongs to yesterday's
    // list, so nothing is paid and the page is told to refresh.
    if (tasks.CheckPassDay(GameTaskManager::TimeRewardType::daily)) {
        EventManager::Trigger(Event::UPDATETASKLIST);
    } else if (tasks.OtherTaskRewardNum() > 0) {
        const GamePropItemData reward = tasks.GetDailyReward(mul, from);
        // The reward and the taken mark share one change, so that neither is stored without the
        // other. A reward without items still marks the box, but opens no reward page.
        const bool isPaid = PlayMgr().SaveTogether([&](const Change& change) {
            PlayMgr().AddReward(change, reward);
            // The list keeps its date: stamping it anew after the clock was set back would bring today round again.
            PlayMgr().SetDailyStatus(change, true);
        });
        if (isPaid && !reward.propItemList.empty()) PageMgr::ShowPage<GameGetRewardView>(reward);
        EventManager::Trigger(Event::UPTONIMBUMAPINFO);
        EventManager::Trigger(Event::UPTONIMBUPLAYERINFO);
    }
    // Looked up anew, because the page may have been closed by now.
    if (auto* page = PageMgr::GetPageByName<GameTaskView>()) page->InitDaily();
    RedPointMgr().SendTaskRedPoint();
}
