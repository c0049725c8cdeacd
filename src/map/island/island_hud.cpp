/*
 * Fills the island's display and answers its buttons. Which features appear depends on the
 * player's level, measured against constants from the tables, and for some also on the time they
 * have left. Most buttons open one page and report the click, while the wheel's button may start a
 * guide step instead. The methods work on nodes held in the page's handles, so those must be bound
 * before any of them runs.
 */
#include "cardplay/deal/game_level_manager.h"
#include "core/managers.h"
#include "data/progress/game_play_manager.h"
#include "data/tables/cell_text.h"
#include "data/util/game_util.h"
#include "engine/render/foresight.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "features/dots/game_red_point_manager.h"
#include "features/free_coins/game_daily_view.h"
#include "features/guide/game_guid_manager.h"
#include "features/settings/game_player_info_view.h"
#include "features/settings/game_setting_view.h"
#include "features/shop/game_shop_view.h"
#include "features/sign_in/game_seven_sign_view.h"
#include "features/tasks/game_task_manager.h"
#include "features/tasks/game_task_view.h"
#include "features/wheel/game_luck_roll_view.h"
#include "map/game_component_manager.h"
#include "map/island/game_island_view.h"
#include "map/island_list/game_map_view.h"
#include "map/path/open_level.h"
#include "services/analytics/analytics.h"
#include "ui/page_mgr.h"

using namespace engine;
using OrloFramework::Analytics;

namespace {

constexpr bool kWithoutQuit = false;

/// Whether the player has reached the level that a constant names. Without the row, never.
bool HasReached(ConstConfigId level) {
    const HeldraConstConfig* row = LevelMgr().GetConstConfig(level);
    // The named level itself counts: with a constValue of "15", level 14 gives false and level 15
    // gives true.
    return row && PlayerLevel() >= cell::ToInt(row->constValue);
}

/// How far the display's parts move on a screen smaller than the design.
struct HudShift {
    Vec2 gold{};
    float wheelY = 0, signInY = 0, leftAreaY = 0, rightAreaY = 0, taskX = 0;
};

HudShift ShiftFor(float screenRate) {
    if (screenRate >= 2) return {{-200, 10}, 180, 90, 300, 100, 150};
    if (screenRate == 1.5f) return {{-100, 0}, 100, 50, 150, 40, 80};
    if (screenRate >= 1.2f) return {{-100, 0}, 100, 50, 180, 70, 80};
    return {};
}

}  // namespace

void GameIsLandView::WireButtons() {
    add_button_listener("UILayer/Btn_Map", [this] { OnClickMap(); });
    add_button_listener("UILayer/Btn_Task", [this] { OnClickTask(); });
    add_button_listener("UILayer/Btn_LuckRoll", [this] { OnClickLuckRoll(); });
    add_button_listener("UILayer/Btn_FreeCoins", [this] { OnClickFreeCoins(); });
    add_button_listener("UILayer/Btn_SevenSign", [this] { OnClickSevenSign(); });
    // The gold display doubles as the button to the shop.
    add_button_listener("UILayer/goldArea", [this] { OnClickShop(); });
    add_button_listener("UILayer/UserInfo/Btn_User", [this] { OnClickUser(); });
    add_button_listener("UILayer/Btn_Setting", [this] { OnClickSetting(); });
    add_button_listener("UILayer/Btn_Vonn", [this] { OnClickVonn(); });
}

void GameIsLandView::ForeseePages() {
    engine::ForeseeListedPages(GetNode(), kForeseenPages);
}

void GameIsLandView::ForgetPages() {
    engine::ForeseePages(GetNode(), {});
}

void GameIsLandView::UpdateUserName() {
    Get<Text>("UILayer/UserInfo/userBack/userName").SetText(PlayMgr().playerInfo.PlayerName);
}

// Shows the stored total, so a caller must change that first, as PayGold does.
void GameIsLandView::UpdateGold() {
    goldNum->SetText(GameUtil::GoldFormat(PlayMgr().GetPlayerGoldNum()));
}

// Each point is created on its node before its state is sent. The shop's comes last because the
// method returns early when no shop ad can be watched, and then that point is never created.
void GameIsLandView::InitAllRedPoint() {
    GameRedPointManager& dots = RedPointMgr();
    dots.CreateRed(RedPointType::redTask, taskObj->At("redPoint"));
    dots.SendTaskRedPoint();
    dots.CreateRed(RedPointType::redFreeCoins, At("UILayer/Btn_FreeCoins/redPoint"));
    dots.SendFreeCoinsRedPoint();
    dots.CreateRed(RedPointType::redSevenSign, sevenSignObj->At("redPoint"));
    dots.SendSignRedPoint();
    dots.CreateRed(RedPointType::redLuckRoll, luckRollObj->At("redPoint"));
    dots.SendRollRedPoint();
    if (!GameUtil::CanWatchShopAD()) return;
    dots.CreateRed(RedPointType::redCostAd, goldArea->At("redPoint"));
    UpdateShopCostADRedPoint();
}

void GameIsLandView::UpdateShopCostADRedPoint() {
    RedPointMgr().SendCostADRedPoint(RedPointType::redCostAd);
}

void GameIsLandView::ShowFeatureButtons() {
    // The row is checked here although HasReached checks it too. HasReached answers false without
    // a row, which would hide the wheel; this way the button keeps the state it has.
    if (LevelMgr().GetConstConfig(ConstConfigId::LuckRollLevel)) ShowLuckRoll(HasReached(ConstConfigId::LuckRollLevel));
    if (const auto* signIn = GuideMgr().GetGuideConfig(GuideStep::SignIn)) {
        // As with the wheel, a missing row leaves the button as it is. The level in showInLevel
        // already shows it.
        sevenSignObj->SetActive(PlayerLevel() >= signIn->showInLevel);
    }
}

// The piggy bank and the king need both the level and time left, while the star reward needs only
// the level. The first two share the right-hand area, and the star reward has the left.
void GameIsLandView::AddComponentActive() {
    if (HasReached(ConstConfigId::PiggyBankLevel) && TaskMgr().GetPiggyBankRemainTime() > 0) {
        ComponentMgr().CreatePiggyBank(*componentRightObj);
    }
    if (HasReached(ConstConfigId::StarRewardLevel)) ComponentMgr().CreateStarReward(*componentLeftObj);
    if (HasReached(ConstConfigId::KingLevel) && TaskMgr().GetKingPkRemainTime() > 0) {
        ComponentMgr().CreateKing(*componentRightObj);
    }
}

void GameIsLandView::ClosePiggyBank() {
    ComponentMgr().RemovePiggyBank();
}

// The shifts are added to the current positions, so this must run once for each built page. At a
// rate of 2 the task button moves by 150 in x; a second call would make it 300.
void GameIsLandView::AdaptMixScreen() {
    const HudShift shift = ShiftFor(GameUtil::GetScreenRote());
    goldArea->placement.anchoredPosition += shift.gold;
    luckRollObj->placement.anchoredPosition.y += shift.wheelY;
    sevenSignObj->placement.anchoredPosition.y += shift.signInY;
    componentLeftObj->placement.anchoredPosition.y += shift.leftAreaY;
    componentRightObj->placement.anchoredPosition.y += shift.rightAreaY;
    taskObj->placement.anchoredPosition.x += shift.taskX;
}

void GameIsLandView::OnClickMap() {
    PageMgr::ShowPage<GameMapView>();
    Analytics::GameMainClickAnalytics("mapBtn");
}

void GameIsLandView::OnClickTask() {
    // The daily page is closed first, so that it does not stay open along with the task page.
    PageMgr::CloseAndDestroyPage<GameDailyView>();
    PageMgr::ShowPage<GameTaskView>();
    Analytics::GameMainClickAnalytics("dailyTaskBtn");
}

void GameIsLandView::OnClickLuckRoll() {
    // Reported before the check, so a tap counts whether it starts the guide step or opens the
    // wheel.
    Analytics::GameMainClickAnalytics("luckWheelBtn");
    if (GameUtil::CheckCurLevelIsGuide(GuideStep::WheelLocked, PlayerLevel())) {
        GuideMgr().StartGuid(GuideStep::WheelLocked, *luckImg);
    } else {
        PageMgr::ShowPage<GameLuckRollView>(kNotFromGuide);
    }
}

void GameIsLandView::OnClickFreeCoins() {
    PageMgr::ShowPage<GameDailyView>();
    // The reported names do not follow the buttons' names: Btn_FreeCoins sends "taskBtn", and
    // Btn_Task sends "dailyTaskBtn". Anything that reads the statistics depends on these strings.
    Analytics::GameMainClickAnalytics("taskBtn");
}

void GameIsLandView::OnClickSevenSign() {
    Analytics::GameMainClickAnalytics("signBtn");
    PageMgr::ShowPage<GameSevenSignView>(kNotFromGuide);
}

void GameIsLandView::OnClickShop() {
    PageMgr::ShowPage<GameShopView>();
    Analytics::GameMainClickAnalytics("coinBtn");
}

void GameIsLandView::OnClickUser() {
    PageMgr::ShowPage<GamePlayerInfoView>();
    Analytics::GameMainClickAnalytics("headBtn");
}

void GameIsLandView::OnClickSetting() {
    PageMgr::ShowPage<GameSettingView>(kWithoutQuit);
    Analytics::GameMainClickAnalytics("settingBtn");
}
