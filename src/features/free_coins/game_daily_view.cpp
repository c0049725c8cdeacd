/*
 * Counts down to the next free coins and pays them once the time is up. `CheckTimeReward` of the
 * task manager is true while the countdown runs, and both the widgets and the payment go by it.
 * The page counts in its own `lineTime` and keeps the task manager's copy in step. Collecting
 * opens the triple offer, which pays through `PayFreeCoins`; closing the reward page then
 * refreshes this one.
 */
#include "features/free_coins/game_daily_view.h"

#include <algorithm>

#include "core/events/event_manager.h"
#include "core/managers.h"
#include "core/resources/asset_path.h"
#include "data/progress/game_play_manager.h"
#include "data/util/game_util.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "features/dialogs/game_ad_confirm_view.h"
#include "features/dots/game_red_point_manager.h"
#include "features/reward/game_get_reward_view.h"
#include "features/reward/triple_offer.h"
#include "features/tasks/game_task_manager.h"
#include "ui/page_mgr.h"

using namespace engine;

void GameDailyView::Awake(Node& go) {
    UIPage::Awake(go);
    const std::string panel = "PanelArea/backGround/freeCoins/freePanel/";
    const std::string button = "PanelArea/backGround/freeCoins/collectBtn";
    Bind(fullObj, panel + "full");
    Bind(rewardNum, panel + "full/coinInfo/rewardNum");
    Bind(time, panel + "time");
    Bind(showCoinNum, panel + "showCoin/showCoinNum");
    Bind(collectBtn, button);
    Bind(collectImg, button + "/collectTxt");
    add_button_listener(button, OnClickCollect);
    add_button_listener("PanelArea/backGround/colseBtn", OnClickClose);
}

void GameDailyView::Refresh() {
    // The order matters: the task manager's time is brought up to date before the page copies it,
    // and a countdown that has run out is marked as ended before the widgets are set.
    TaskMgr().SetCountDownDefault();
    TaskMgr().UpdateLineTime();
    SetLineTime();
    if (lineTime <= 0) PlayMgr().SetTimeRewardStatus(GamePlayManager::TimeRewardStatus::End);
    InitTimeRewardInfo();
    showCoinNum->SetNumber(TaskMgr().GetTimeGoldNum());
}

void GameDailyView::Update(float deltaTime) {
    if (!TaskMgr().CheckTimeReward()) return;
    curTime += deltaTime;
    // Frames add up until a second is full. At 0.25 seconds a frame, the fourth one takes
    // `lineTime` from 60 to 59 and the three before it change nothing.
    if (curTime < 1) return;
    curTime = 0;
    lineTime = std::max(lineTime - 1, 0);
    // Written back because `SetLineTime` reads the task manager's copy and would otherwise undo
    // the steps made here.
    TaskMgr().lineTime = lineTime;
    if (lineTime == 0) PlayMgr().SetTimeRewardStatus(GamePlayManager::TimeRewardStatus::End);
    InitTimeRewardInfo();
}

void GameDailyView::Active() {
    UIPage::Active();
    EventManager::Add(Event::CLOSEGETREWARD, *this, &GameDailyView::CloseGetReward);
    // On this event the page takes over the task manager's time in place of the one it counted
    // itself.
    EventManager::Add(Event::CHANGEFRONTGROUND, *this, &GameDailyView::SetLineTime);
}

void GameDailyView::Hide() {
    UIPage::Hide();
    TaskMgr().BackGroundSaveTime();
    // The countdown may have ended, or the coins may have been collected, while the page was open,
    // so the dot needs a new count.
    RedPointMgr().SendFreeCoinsRedPoint();
}

void GameDailyView::SetLineTime() {
    lineTime = TaskMgr().lineTime;
}

void GameDailyView::InitTimeRewardInfo() {
    const bool isReady = !TaskMgr().CheckTimeReward();
    time->GetNode().SetActive(!isReady);
    time->SetText(GameUtil::TransTimeHourIntToString(lineTime));
    fullObj->SetActive(isReady);
    rewardNum->SetNumber(TaskMgr().GetTimeGoldNum());
    // The button works only when the coins are ready, and the grey sprites below show the same
    // state.
    collectBtn->interactable = isReady;
    collectBtn->GetNode().Get<Image>().SetSprite(AssetPath::Sprite("Common", isReady ? "btn_green" : "btn_grey"));
    collectImg->SetSprite(AssetPath::Sprite("GameTask", isReady ? "text_collect" : "img_text_collect_gray"));
}

void GameDailyView::CloseGetReward(RewardFromType from) {
    // Rewards from other sources raise the same event; only the two kinds of free coins concern
    // this page.
    if (from != RewardFromType::TimeReward && from != RewardFromType::TimeRewardAd) return;
    PlayMgr().SaveTogether([](const Change& change) { TaskMgr().SetTimeRewardStatus(change); });
    Refresh();
    EventManager::Trigger(Event::UPTONIMBUPLAYERINFO);
}

void GameDailyView::OnClickCollect() {
    TripleOffer{.analyticsTag = GameADConfirmView::kFreeCoinsTag,
                .adCategory = "FreeCoinADReward",
                .adName = "FreeCoinAD",
                .single = RewardFromType::TimeReward,
                .tripled = RewardFromType::TimeRewardAd,
                .pay = PayFreeCoins}
        .Show();
}

void GameDailyView::PayFreeCoins(int mul, RewardFromType from) {
    // A running countdown means that the coins have been paid already, so a second call pays
    // nothing.
    if (TaskMgr().CheckTimeReward()) return;
    // The countdown starts with the payment, or leaving the app at the reward page would keep the coins on offer.
    const GamePropItemData reward = TaskMgr().GetTimeReward(mul, from);
    // The new countdown and the coins share one save, and its result decides whether the reward
    // page opens.
    const bool isPaid = PlayMgr().SaveTogether([&](const Change& change) {
        TaskMgr().SetTimeRewardStatus(change);
        PlayMgr().AddReward(change, reward);
    });
    if (isPaid && !reward.propItemList.empty()) PageMgr::ShowPage<GameGetRewardView>(reward);
    RedPointMgr().SendFreeCoinsRedPoint();
    // The method is static and has no page of its own, so it looks one up and skips the refresh
    // when there is none.
    if (auto* page = PageMgr::GetPageByName<GameDailyView>()) page->Refresh();
}

void GameDailyView::OnClickClose() {
    PageMgr::CloseAndDestroyPage<GameDailyView>();
}
