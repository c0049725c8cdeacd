/*
 * Sets up the level page, clears it between rounds and turns its buttons into events. Awake binds
 * the parts before it wires the buttons, and Active refreshes the picture and the stars. For a
 * replay Clear comes first, to end the round and empty the page, and ResetGame then restores the
 * bars and buttons. Most clicks change nothing in the round themselves: they raise an event and
 * leave the rest to its listeners.
 */
#include "cardplay/level_page/game_view.h"

#include "cardplay/level_page/desk_scenery.h"
#include "cardplay/level_page/gold_label.h"
#include "cardplay/level_page/level_test_panels.h"
#include "cardplay/round/game_logic.h"
#include "cardplay/start/game_start_view.h"
#include "core/events/event_manager.h"
#include "core/managers.h"
#include "core/timers/timer_mgr.h"
#include "data/progress/game_play_manager.h"
#include "data/util/game_util.h"
#include "engine/widgets/image.h"
#include "features/dialogs/game_ad_confirm_view.h"
#include "features/dialogs/game_common_view.h"
#include "features/free_coins/game_daily_view.h"
#include "features/piggy/game_piggy_bank_view.h"
#include "features/reward/game_get_reward_view.h"
#include "features/settings/game_player_info_view.h"
#include "features/settings/game_setting_view.h"
#include "features/shop/game_shop_view.h"
#include "features/sign_in/game_seven_sign_view.h"
#include "features/star_rewards/game_star_reward_view.h"
#include "features/tasks/game_task_view.h"
#include "features/treasure/game_treasure_box_view.h"
#include "map/branch/game_branch_level_view.h"
#include "map/island_list/game_map_view.h"
#include "services/ads/game_medra_manager.h"
#include "services/analytics/analytics.h"
#include "ui/page_mgr.h"

using namespace engine;
using OrloFramework::Analytics;

namespace {

constexpr float kSmallScreenLift = 50;

void ReportClick(std::string_view button) {
    Analytics::GameCommonClickAnalytics(button, std::to_string(PlayMgr().selectLevelId));
}

}  // namespace

GameView::GameView() : UIPage(UIType::Normal, UIMode::TweeloFadeScale) {}

void GameView::Awake(Node& go) {
    UIPage::Awake(go);
    BindHud();
    BindLinkBar();
    BindCardArea();
    BindBomb();
    WireButtons();

    ShowMapSpine(At("GameEffectArea"));
    if (GameUtil::GetScreenRote() >= 2) At("GameUIArea/DeskTopArea").placement.anchoredPosition.y += kSmallScreenLift;
    // Without the developer switch this handle stays empty, so each use of it has to be tested.
    if (HeldraCenter::GetInstance().TESTOPEN) testPanels_ = gameUIArea->Add<LevelTestPanels>();
}

// Picture and stars depend on the current selection and score, so they are read again each time
// the page becomes active.
void GameView::Active() {
    UIPage::Active();
    GameSceneBackGround(GetNode().Get<Image>());
    ChangeStarProcess();
    if (testPanels_) testPanels_->ShowTestInfo();
}

void GameView::Refresh() {
    PageMgr::CloseAndDestroyPage<GameStartView>();
    PageMgr::CloseAndDestroyPage<GameSettingView>();
    PageMgr::CloseAndDestroyPage<GamePlayerInfoView>();
    PageMgr::CloseAndDestroyPage<GameMapView>();
    PageMgr::CloseAndDestroyPage<GameDailyView>();
    // The island opens the start page over whatever shows. A page left buried there could never be opened again.
    PageMgr::CloseAndDestroyPage<GameTaskView>();
    PageMgr::CloseAndDestroyPage<GameADConfirmView>();
    // Only map pages open message boxes, so none of them is for the level.
    PageMgr::CloseAndDestroyPage<GameCommonView>();
    PageMgr::CloseAndDestroyPage<GameSevenSignView>();
    PageMgr::CloseAndDestroyPage<GameStarRewardView>();
    PageMgr::CloseAndDestroyPage<GamePiggyBankView>();
    PageMgr::CloseAndDestroyPage<GameGetRewardView>();
    PageMgr::CloseAndDestroyPage<GameTreasureBoxView>();
    PageMgr::CloseAndDestroyPage<GameBranchLevelView>();
}

// The round is ended first and the page's timers next, so that neither works on cards while their
// containers are being emptied. Labels still in flight are dropped as well.
void GameView::Clear() {
    PlayMgr().gameLogic->EndRound();
    TimerMgr::Instance().DestroyAll(*this);
    GoldLabel::DropAll(*gameUIArea);
    bombParentObj->DestroyChildren();
    MaskBomb(false);
    NoClickGame(false);
    // The round's timer that would hide it has ended with the round.
    ShowBombCardType(false);
    if (testPanels_) testPanels_->Clear();
    ClearHandOnView();
    ClearShowHandRoot();
    ClearDeskRoot();
}

// Expects Clear to have run. It also empties what Clear leaves in place, such as the universal
// cards and the bomb's state.
void GameView::ResetGame() {
    if (testPanels_) testPanels_->ShowTestInfo();
    ChangeStarProcess();
    ReduceLinkAreaLength();
    endPivonObj->SetActive(false);
    ResetAddFiveBtn();
    ResetBombInfo();
    ClearUniversal();
    ShowLinkLightSpine(false);
}

// Only the handles are let go here; the cards in the containers are removed by the Clear
// functions, which need these handles and so must run earlier.
void GameView::ClearObj() {
    deskCardroot = handCardRoot = showHandCardRoot = universalRoot = nullptr;
}

// Handlers that use the page's state capture `this`; the others are static and are passed as they
// are.
void GameView::WireButtons() {
    add_button_listener("GameCardArea/HandCardArea/HandCard", OnClickShowCardAreaCallBack, false);
    add_button_listener("GameCardArea/HandCardArea/Btn_Back", OnClickFallback);
    add_button_listener("GameCardArea/HandCardArea/Btn_AddCard", [this] { OnClickAddCard(); });
    add_button_listener("GameCardArea/HandCardArea/Btn_AddCard/Btn_AddInterCard", [this] { OnClickAddInterCard(); });
    add_button_listener("GameUIArea/DeskBottomArea/LeftBottomArea/Btn_End", OnClickExit);
    add_button_listener("GameUIArea/DeskTopArea/RightArea/Btn_Setting", [this] { OnClickSetting(); });
    add_button_listener("GameUIArea/DeskTopArea/LeftArea/goldArea", OnClickAddGold);
}

void GameView::OnClickShowCardAreaCallBack() {
    EventManager::Trigger(Event::HANDCARDAREACLICK);
}

void GameView::OnClickFallback() {
    EventManager::Trigger(Event::FALLBACKCLICK);
    ReportClick("failBackBtn");
}

void GameView::OnClickAddCard() {
    // The button answers only after it has risen, so a tap during its entrance does nothing.
    if (!isClick) return;
    // Reset before the event, so that a listener which brings the button in again is not undone.
    ResetAddFiveBtn();
    EventManager::Trigger(Event::ADDCARDTOHANDAREA);
    ReportClick("fiveBtn");
}

// The click alone adds no cards and leaves the button in place; both wait for the reward.
// Instance() may give null, and then the tap is ignored.
void GameView::OnClickAddInterCard() {
    GameMedraManager* ads = GameMedraManager::Instance();
    if (!isClick || !ads) return;
    Analytics::GameWatchAD("watch", "AddCardAD");
    // The ad can outlast the page, so the callback is tied to the page's life and is dropped with
    // it.
    ads->ShowRewardedAD("AddCardADReward", "AddCardAD", WhileAlive(*this, [this] { WatchAdCompeleted(); }));
}

// Counts the watched ad and raises a different event from the ordinary button, so listeners can
// tell the two kinds of extra cards apart.
void GameView::WatchAdCompeleted() {
    PlayMgr().SetWatchADAddCardCount();
    ResetAddFiveBtn();
    EventManager::Trigger(Event::ADDINTERCARDTOHANDAREA);
}

// The page does not close itself; whoever listens for the event has to end the level.
void GameView::OnClickExit() {
    Analytics::GameOverAnalytics(PlayMgr().selectLevelId);
    EventManager::Trigger(Event::EXITGAMEVIEW, "endgame");
}

void GameView::OnClickSetting() {
    if (testPanels_) testPanels_->ToggleSelectPanel();
    PageMgr::ShowPage<GameSettingView>(true);
}

void GameView::OnClickAddGold() {
    PageMgr::ShowPage<GameShopView>();
}
