/*
 * Shows the savings, the reward stages, the time left and the offer of the piggy bank. Refresh
 * resets the page's state and fills it from the managers; Update then keeps the time current and
 * announces the end of the window. Buying goes to the shop manager, and the page catches up with
 * the result when the reward page closes, through the event that Active subscribes to.
 */
#include "features/piggy/game_piggy_bank_view.h"

#include <cmath>

#include "cardplay/deal/game_level_manager.h"
#include "core/events/event_manager.h"
#include "core/managers.h"
#include "core/resources/asset_path.h"
#include "data/progress/game_play_manager.h"
#include "engine/core/strings.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "features/guide/game_guid_manager.h"
#include "features/shop/iap_manager.h"
#include "features/tasks/game_task_manager.h"
#include "services/analytics/analytics.h"
#include "ui/page_mgr.h"
#include "ui/pages/tip_mgr.h"

using namespace engine;
using OrloFramework::Analytics;

namespace {

constexpr float kMarkerShift = 60;
constexpr int kFirstStageRow = 13, kSecondStageRow = 14;

/// The shop row of the stage on offer, or null.
const HeldraShopConfig* OfferedRow() {
    const auto* stage = TaskMgr().GetOfferedPiggyStage();
    return stage ? LevelMgr().GetShopConfig(stage->RewardShopId) : nullptr;
}

}  // namespace

void GamePiggyBankView::Awake(Node& go) {
    UIPage::Awake(go);
    const std::string panel = "PanelArea/backGround/";
    Bind(pigTime, panel + "TimeArea/pigTime");
    Bind(goldNum, panel + "GoldArea/Image/gold");
    Bind(processRoot, panel + "RewardArea/processBack");
    Bind(process, panel + "RewardArea/processBack/process");
    Bind(goldItem, panel + "goldItem");
    Bind(lastDay, panel + "lastDay");
    Bind(buyBtnObj, panel + "buyBtn");
    Bind(priceImg, panel + "buyBtn/price");
    Bind(backGround, "PanelArea/backGround");
    Bind(helpObj, "PanelArea/helpImg");
    add_button_listener(panel + "buyBtn", OnClickBuy);
    add_button_listener(panel + "closeBtn", [this] { OnClickClose(); });
    add_button_listener(panel + "helpBtn", [this] { OnClickHelp(); });
    add_button_listener("PanelArea/helpImg/helpCloseBtn", [this] { OnClickHelpClose(); });
}

void GamePiggyBankView::Refresh() {
    // True only when a guide step opened the page; OnClickClose then reports PiggyBank as closed.
    // Without page data it is false.
    isGuideEnter = DataOr(0, false);
    isSend = false;
    // Has to come before UpdateGetPiggyBank, which looks up the markers made here.
    InitPiggyBankInfo();
    UpdateGetPiggyBank();
    UpdateTime();
}

void GamePiggyBankView::Update(float /*deltaTime*/) {
    UpdateTime();
    if (isSend || TaskMgr().GetPiggyBankRemainTime() > 0) return;
    // The flag limits the event to one per Refresh, although the time stays at 0 on the following
    // frames.
    isSend = true;
    EventManager::Trigger(Event::CLOSEPIGGYBANK);
}

void GamePiggyBankView::Active() {
    UIPage::Active();
    EventManager::Add(Event::CLOSEGETREWARD, *this, &GamePiggyBankView::CloseGetReward);
}

void GamePiggyBankView::InitPiggyBankInfo() {
    const float saved = PlayMgr().GetPiggyBankData().SaveGold;
    const float cap = TaskMgr().GetPiggyBankMaxGold();
    goldNum->SetText(FloatText(saved));
    // Savings of 3000 with a cap of 5000 fill 0.6 of the bar. A cap of 0 leaves it empty.
    process->fill = cap > 0 ? saved / cap : 0;
    InitRewardList();
}

void GamePiggyBankView::InitRewardList() {
    // The markers are made once and kept, so a later Refresh adds no second set and does not move
    // the first.
    if (!markers_.empty()) return;
    for (const auto& stage : TaskMgr().GetPiggyBankRewards()) {
        Node& marker = goldItem->CopyTo(*processRoot);
        marker.SetActive(true);
        // A stage sits at its share of the full bar's width. With a bar 600 wide and a cap of
        // 5000, a stage of 2500 lies at 300 and its marker is placed at 240.
        const float x =
            process->NativeSize().x * static_cast<float>(stage.RewardGold) / TaskMgr().GetPiggyBankMaxGold();
        marker.SetPosition({std::ceil(x) - kMarkerShift, 0});
        marker.Get<Text>("goldNum").SetNumber(stage.RewardGold);
        markers_.emplace_back(marker);
    }
}

void GamePiggyBankView::UpdateGetPiggyBank() {
    for (const auto& stage : TaskMgr().GetPiggyBankRewards()) {
        // RewardIndex serves as a position in markers_, so the stages must be numbered from 0 in
        // the order of the list. An index outside it makes at() throw.
        markers_.at(stage.RewardIndex)->At("get").SetActive(TaskMgr().CheckTargetIdByPiggyBankList(stage.RewardIndex));
    }
    const HeldraShopConfig* row = OfferedRow();
    buyBtnObj->SetActive(row != nullptr);
    // With nothing on offer the button is hidden, and its price and picture stay as they were.
    if (!row) return;
    buyBtnObj->Get<Text>("cost").SetText("$" + FloatText(row->price));
    // Only shop rows 13 and 14 have a picture here; any other row keeps the one already shown.
    if (row->id == kFirstStageRow) priceImg->SetSprite(AssetPath::Sprite("GamePig", "img_text_open"));
    if (row->id == kSecondStageRow) priceImg->SetSprite(AssetPath::Sprite("GamePig", "img_text_open1"));
}

void GamePiggyBankView::UpdateTime() {
    const bool isLastDay = TaskMgr().CheckLastDay();
    lastDay->SetActive(isLastDay);
    timeShown_.Show(*pigTime, TaskMgr().GetPiggyBankRemainTime(), isLastDay);
}

void GamePiggyBankView::CloseGetReward(RewardFromType from) {
    // Other sources of a reward do not change the bank's stages, so their closing is ignored.
    if (from == RewardFromType::PiggyBankBuy) UpdateGetPiggyBank();
}

void GamePiggyBankView::OnClickBuy() {
    // The offer is looked up again at the click instead of being kept from the last refresh, so
    // the row bought is the one on offer now.
    if (const HeldraShopConfig* row = OfferedRow()) {
        IAPMgr().BuyProp(*row);
    } else {
        TipMgr::GetInstance().ShowTips("Can't Collect !!!");
    }
}

void GamePiggyBankView::OnClickClose() {
    PageMgr::CloseAndDestroyPage<GamePiggyBankView>();
    if (isGuideEnter) GuideMgr().ReportClosed(GuideStep::PiggyBank);
}

void GamePiggyBankView::OnClickHelp() {
    // Help takes the place of the main panel, and OnClickHelpClose swaps them back. Update goes on
    // meanwhile, so the time and the closing event do not wait for it.
    helpObj->SetActive(true);
    backGround->SetActive(false);
    Analytics::GameMainClickAnalytics("piggyHelpBtn");
    Analytics::SetCurrentScreen("PiggyHelpView", "PiggyHelpView");
}

void GamePiggyBankView::OnClickHelpClose() {
    helpObj->SetActive(false);
    backGround->SetActive(true);
}
